#!/usr/bin/env python3
"""Writes a data folder for the screens' scripts (tests/scripts/*.txt), by day or by night:

  tests/scripts/saved_data.py DIR --reward-due K [--day|--night] [--coins N]
      a player with one finished game who last visited yesterday, K (0 to 4) rewards of
      the daily chain taken: the next start shows the daily reward of day K + 1
  tests/scripts/saved_data.py DIR --first-launch [--day|--night]
      a player who never played: the tutorial shows over the first run
  tests/scripts/saved_data.py DIR --played [--day|--night] [--coins N] [--upgrades N]
      a player with five finished games and a best score of 42 who already came today
      and took today's reward: the next start shows the whole main menu, nothing over it
      (with --upgrades 1 or more and too few coins for the next one, nothing at all)

With --played, for the challenge screens' scripts:
  --completed N         normal challenges 0 to N - 1 completed (and every character
                        unlocked, so no character screen comes between a run and the list)
  --dailies I,J,K       today's daily challenges: entries I, J and K of the three daily tables
  --dailies-done A,B,C  which of them are done already (1 or 0 each)
  --dailies-in SECONDS  the daily set is locked for that long

With --played or --reward-due, the characters too:
  --unlocked 1,2,5      free characters unlocked besides 0
  --bought 0,3          paid ones bought
  --character N, --paid-character N   the one selected
  --games N             endless games played (29 brings character 8, whose condition is
                        30 games, at the next lost run)

The entries are written as the game writes them (see PreferenceCodec)."""
import argparse, base64, datetime, os, sqlite3, struct

TICKS_AT_UNIX_EPOCH = 621355968000000000


def local_clock_value(moment):
    """A time from the clock: UTC ticks with bit 63 set, as a signed 64-bit value."""
    utc = moment.astimezone(datetime.timezone.utc)
    ticks = TICKS_AT_UNIX_EPOCH + int(utc.timestamp()) * 10_000_000
    return struct.unpack("<q", struct.pack("<Q", ticks | (1 << 63)))[0]


def int_array(values):
    """A list of int32 values: kind byte 1, then each little-endian, in base64."""
    return base64.b64encode(struct.pack("<B", 1) + b"".join(struct.pack("<i", v) for v in values)).decode()


def bool_array(values):
    bits = bytearray((len(values) + 7) // 8)
    for i, v in enumerate(values):
        if v:
            bits[i // 8] |= 1 << (i % 8)
    return base64.b64encode(struct.pack("<Bi", 2, len(values)) + bytes(bits)).decode()


def id_list(text):
    return [int(v) for v in text.split(",") if v]


def calendar_date_value(day):
    """A date built from year, month and day: local ticks, no time-zone marker."""
    return (day - datetime.date(1, 1, 1)).days * 86_400 * 10_000_000


parser = argparse.ArgumentParser()
parser.add_argument("dir")
kind = parser.add_mutually_exclusive_group(required=True)
kind.add_argument("--reward-due", type=int, choices=range(5), metavar="K")
kind.add_argument("--first-launch", action="store_true")
kind.add_argument("--played", action="store_true")
parser.add_argument("--coins", type=int, default=40)
parser.add_argument("--upgrades", type=int, default=0, choices=range(25), metavar="N")
parser.add_argument("--completed", type=int)
parser.add_argument("--dailies")
parser.add_argument("--dailies-done")
parser.add_argument("--dailies-in", type=int)
parser.add_argument("--unlocked", type=id_list, default=[])
parser.add_argument("--bought", type=id_list, default=[])
selected = parser.add_mutually_exclusive_group()
selected.add_argument("--character", type=int)
selected.add_argument("--paid-character", type=int)
parser.add_argument("--games", type=int)
parser.add_argument("--night", dest="night", action="store_true", default=True)
parser.add_argument("--day", dest="night", action="store_false")
args = parser.parse_args()

now = datetime.datetime.now().astimezone()
yesterday_noon = now.replace(hour=12, minute=0, second=0, microsecond=0) - datetime.timedelta(days=1)
entries = {"PLAYER_PREFS": 1, "NIGHT_MODE": int(args.night), "SOUND_ON": 1, "VIBRATION_ENABLED": 1}
if args.first_launch:
    entries.update({"NEED_SHOW_TUTORIAL": 1, "GAMES_PLAYED": 0})
elif args.played:
    # A visit earlier today does not lengthen the run of days, so no reward is due.
    visits = struct.pack("<B", 3) + struct.pack("<q", local_clock_value(now))
    entries.update({
        "GAMES_PLAYED": 5, "BEST_SCORE": 42, "NEED_SHOW_TUTORIAL": 0, "COINS": args.coins,
        "UPGRADES_PURCHASED": args.upgrades,
        "DAILY_REWARDS": 1, "VISIT_DAYS_IN_A_ROW": 1,
        "VISIT_DATES": base64.b64encode(visits).decode(),
        "NEXT_DAILY_REWARD_TIME": str(calendar_date_value(now.date() + datetime.timedelta(days=1))),
    })
    if args.completed is not None:
        entries["CHALLENGES_COMPLETED"] = int_array(range(args.completed))
        entries["UNLOCKED_FIGURES"] = int_array(range(30))
    if args.dailies:
        entries["DAILY_CHALLENGES_IDS"] = int_array(int(v) for v in args.dailies.split(","))
    if args.dailies_done:
        entries["DAILY_CHALLENGES_COMPLETED"] = bool_array([v == "1" for v in args.dailies_done.split(",")])
    if args.dailies_in is not None:
        entries["NEXT_DAYLY_CHALLENGE_TIME"] = str(local_clock_value(now + datetime.timedelta(seconds=args.dailies_in)))
else:
    visits = struct.pack("<B", 3) + struct.pack("<q", local_clock_value(yesterday_noon))
    entries.update({
        "GAMES_PLAYED": 1, "NEED_SHOW_TUTORIAL": 0, "COINS": args.coins,
        "DAILY_REWARDS": args.reward_due, "VISIT_DAYS_IN_A_ROW": args.reward_due,
        "VISIT_DATES": base64.b64encode(visits).decode(),
        "NEXT_DAILY_REWARD_TIME": str(calendar_date_value(now.date())),
    })
if not args.first_launch:
    if "UNLOCKED_FIGURES" not in entries:  # --completed has unlocked them all already
        entries["UNLOCKED_FIGURES"] = int_array([0] + args.unlocked)
    entries["UNLOCKED_FIGURES_PAID"] = int_array(args.bought)
    if args.character is not None:
        entries.update({"CURRENT_SPECIAL_FIGURE_ID": args.character, "PAID_CHARACTER": 0})
    if args.paid_character is not None:
        entries.update({"CURRENT_SPECIAL_FIGURE_ID": args.paid_character, "PAID_CHARACTER": 1})
    if args.games is not None:
        entries["GAMES_PLAYED"] = args.games
os.makedirs(args.dir, exist_ok=True)
path = os.path.join(args.dir, "preferences.sqlite")
if os.path.exists(path):
    os.remove(path)
db = sqlite3.connect(path)
db.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int', 'text')),"
           " int_value INTEGER, text_value TEXT) WITHOUT ROWID")
for key, value in entries.items():
    if isinstance(value, int):
        db.execute("INSERT INTO preferences VALUES (?, 'int', ?, NULL)", (key, value))
    else:
        db.execute("INSERT INTO preferences VALUES (?, 'text', NULL, ?)", (key, value))
db.commit()
db.close()
