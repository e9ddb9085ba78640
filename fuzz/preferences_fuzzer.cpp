// libFuzzer entry point: any values in the saved record's preference entries (damaged
// Base64, lists of the wrong kind or length, dates out of range, numbers of any size)
// must load into a record the game can play with: a visit, the daily reward and the
// daily challenges, the menus' texts, a game's end, an upgrade. What that saves must
// then load back unchanged. Never a crash, undefined behaviour or a hang.
//
// An input is one line per entry, in the order of game_data_keys (the record's, then
// LEGACY_FILE_NOT_IMPORTED): an empty line leaves the entry out, "#" and digits store
// an integer, "=" and anything a text (so "=" alone is the empty text), and any other
// line a text as it stands.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataKeys.h"
#include "game/text_sound/WKStringManager.h"

namespace {

namespace keys = stackora::game_data_keys;

constexpr const char* KEYS[] = {
    keys::PLAYER_PREFS,         keys::CURRENT_SPECIAL_FIGURE_ID,  keys::UNLOCKED_FIGURES,
    keys::NIGHT_MODE,           keys::VIBRATION_ENABLED,          keys::CHALLENGES_COMPLETED,
    keys::BEST_SCORE,           keys::COINS,                      keys::SOUND_ON,
    keys::NEED_SHOW_TUTORIAL,   keys::GAMES_PLAYED,               keys::UPGRADES_PURCHASED,
    keys::CHALLENGES_PLAYED,    keys::NEXT_DAYLY_CHALLENGE_TIME,  keys::DAILY_CHALLENGES_COMPLETED,
    keys::DAILY_CHALLENGES_IDS, keys::BOOSTER_RAINBOW,            keys::BOOSTER_DROP,
    keys::BOOSTER_ROTATE,       keys::VISIT_DATES,                keys::DAILY_REWARDS,
    keys::VISIT_DAYS_IN_A_ROW,  keys::NEXT_DAILY_REWARD_TIME,     keys::PAID_CHARACTER,
    keys::UNLOCKED_FIGURES_PAID, keys::LEGACY_FILE_NOT_IMPORTED,
};

void Fill(stackora::PreferencesStore& store, std::string_view input) {
    store.DeleteAll();
    for (const char* key : KEYS) {
        size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (line.empty()) continue;
        int64_t number = 0;
        if (line[0] == '#') {
            auto [stop, error] = std::from_chars(line.data() + 1, line.data() + line.size(), number);
            if (error == std::errc() && stop == line.data() + line.size()) {
                store.SetInt(key, number);
                continue;
            }
        }
        store.SetString(key, std::string(line[0] == '=' ? line.substr(1) : line));
    }
}

// A session of a player with this record: start-up, the menus, a run, a purchase.
void Play(stackora::GameData& game) {
    game.Load();
    game.OnVisitGame();
    game.CheckDaylyReward();
    if (game.IsDailyRewardDue()) game.OnGetDailyReward();
    (void)game.IsDaylyChallengesAvailable();
    (void)game.GetTimeBeforeDaylyChallenges();
    for (int slot = 0; slot < 3; ++slot) {
        (void)game.IsDaylyChallengeCompleted(slot);
        (void)game.GetDaylyChallenge(slot);
    }
    for (int n = 0; n < 32; ++n) {
        (void)game.GetCharacterChallengeDesctiption(n);
        (void)game.GetCharacterChallengeProgress(n);
        (void)game.IsCharacterUnlocked(n, n % 2 == 1);
    }
    (void)game.GetChallengesCompleted();
    game.OnPlayChallenge();
    game.CompleteChallenge(game.GetFirstUncompletedChallenge(), false, stackora::ChallengeType::normal);
    game.CompleteChallenge(0, true, stackora::ChallengeType::normal);
    game.AddCoins(7);
    game.OnEndGame(12);
    game.CheckNewCharacterUnlocked();
    if (game.CanBuyUpgrade()) game.BuyUpgrade();
    if (game.CanBuyCharacter(1)) game.BuyCharacter(1);
    game.Save();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    stackora::Log::SetSink([](stackora::LogLevel, std::string_view) {});
    // Dates compare with a clock that stands still, so every input plays the same.
    stackora::Clock::SetFixed(std::chrono::sys_days(std::chrono::year{2026} / 6 / 15) + std::chrono::hours(12));
    stackora::WKStringManager::GetInstance().UseLanguage(stackora::Language::eng);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An engine of its own per input: its services (analytics, leaderboard) keep what a
    // session reports.
    stackora::Engine engine;
    stackora::PreferencesStore& store = engine.Prefs();
    Fill(store, std::string_view(reinterpret_cast<const char*>(data), size));
    stackora::GameData::ResetInstance();
    Play(stackora::GameData::GetInstance());

    // What was saved reads back as it was written.
    const auto saved = store.Entries();
    stackora::GameData::ResetInstance();
    stackora::GameData& again = stackora::GameData::GetInstance();
    again.Load();
    again.Save();
    if (store.Entries() != saved) std::abort();
    stackora::GameData::ResetInstance();
    return 0;
}
