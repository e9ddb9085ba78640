/*
 * Gives compile-time names to the keys under which texts are stored, so a misspelt name stops the
 * build instead of showing a bracketed key. A caller hands a constant to
 * WKStringManager::GetString, which looks its value up in the current language's dictionary.
 * ALL_KEYS gathers the constants for StringTableJson, which writes texts in that order and skips
 * keys not listed. PrintAllStrings works from the loaded texts themselves, so it does not depend
 * on ALL_KEYS.
 */
#pragma once
// The keys of the string table (each constant's value is its key).

#include <string>

namespace stackora {

// A declaration is enough, as the class is used only by reference here; the font header is
// included in Strings.cpp.
class FontSystem;

// Adding a text takes three steps: a constant here, its name in ALL_KEYS, and an entry under the
// constant's value in each language's JSON file. Without the second, GetString still finds the
// text but the JSON listing omits it; without the third, that language shows the key in brackets.
// Constants must stand above ALL_KEYS, because its initializer can use only members already
// declared.
struct Strings {
    // Logs the characters the texts of all ten languages use that the font role lacks
    // ("missing characters: ..." as an error, when there are any), then all of them.
    static void PrintAllStrings(FontSystem& fonts, const std::string& role);

    // Listed in ALL_KEYS like the others, so the JSON listing has an entry for it wherever a
    // dictionary holds this key.
    static constexpr const char* EMPTY = "";
    static constexpr const char* TRY_CHALLENGES = "TRY_CHALLENGES";
    static constexpr const char* COINS_SHOP_HEADER = "COINS_SHOP_HEADER";
    static constexpr const char* CLAIM = "CLAIM";
    // Keys are matched whole, so SHAPES and MISSION_SHAPES are unrelated entries, and changing one
    // text leaves the other as it was.
    static constexpr const char* SHAPES = "SHAPES";
    static constexpr const char* NOTIFY_ABOUT_REWARDS = "NOTIFY_ABOUT_REWARDS";
    static constexpr const char* MISSION_SHAPES = "MISSION_SHAPES";
    static constexpr const char* STARS_SHOP = "STARS_SHOP";
    static constexpr const char* SPECIAL_CHALLENGES = "SPECIAL_CHALLENGES";
    static constexpr const char* MIRROR_CHALLENGES = "MIRROR_CHALLENGES";
    static constexpr const char* NORMAL_CHALLENGES = "NORMAL_CHALLENGES";
    static constexpr const char* BOOSTERS_SHOP_HEADER = "BOOSTERS_SHOP_HEADER";
    static constexpr const char* DAY = "DAY";
    static constexpr const char* DAILY_REWARD = "DAILY_REWARD";
    static constexpr const char* NEXT_DAILY_REWARD = "NEXT_DAILY_REWARD";
    static constexpr const char* REWARD = "REWARD";
    // The spelling is part of the key: the lookup compares it letter by letter with the keys of
    // the JSON files, so it can change only together with the entry in every language file.
    static constexpr const char* DAYLI_CHALLENGES = "DAYLI_CHALLENGES";
    static constexpr const char* NEW_CHARACTER_UNLOCKED = "NEW_CHARACTER_UNLOCKED";
    static constexpr const char* EQUIP = "EQUIP";
    static constexpr const char* CHARACTERS_HEADER = "CHARACTERS_HEADER";
    // Four separate entries, not one text with a number: a language that lacked only the third
    // would show [PERFECT_3] and still have the other three.
    static constexpr const char* PERFECT_1 = "PERFECT_1";
    static constexpr const char* PERFECT_2 = "PERFECT_2";
    static constexpr const char* PERFECT_3 = "PERFECT_3";
    static constexpr const char* PERFECT_4 = "PERFECT_4";
    static constexpr const char* BUY_FIRST_UPGRADE = "BUY_FIRST_UPGRADE";
    static constexpr const char* RULES_TEXT = "RULES_TEXT";
    static constexpr const char* UPGRADE_COMPLETED = "UPGRADE_COMPLETED";
    static constexpr const char* CONTINUE_FOR_AD = "CONTINUE_FOR_AD";
    static constexpr const char* FREE_COINS = "FREE_COINS";
    static constexpr const char* BEST_SCORE = "BEST_SCORE";
    static constexpr const char* NEW_BEST_SCORE = "NEW_BEST_SCORE";
    static constexpr const char* LEADERBOARD = "LEADERBOARD";
    static constexpr const char* TUTORIAL = "TUTORIAL";
    static constexpr const char* TAP_TO_PLAY = "TAP_TO_PLAY";
    static constexpr const char* TAP_TO_CONTINUE = "TAP_TO_CONTINUE";
    static constexpr const char* TAP_TO_RESTART = "TAP_TO_RESTART";
    static constexpr const char* SETTINGS = "SETTINGS";
    static constexpr const char* SHARE_NEW_BEST_MESSAGE = "SHARE_NEW_BEST_MESSAGE";
    static constexpr const char* WANT_TO_BE_NOTIFIED = "WANT_TO_BE_NOTIFIED";
    static constexpr const char* QUIT = "QUIT";
    static constexpr const char* YES = "YES";
    static constexpr const char* NO = "NO";
    static constexpr const char* OK = "OK";
    static constexpr const char* PAUSE = "PAUSE";
    static constexpr const char* FREE_GIFT = "FREE_GIFT";
    static constexpr const char* UNLOCK_NEW_BALL = "UNLOCK_NEW_BALL";
    static constexpr const char* EARN_COINS_FOR_AD = "EARN_COINS_FOR_AD";
    static constexpr const char* RATE_US = "RATE_US";
    static constexpr const char* CHALLENGE_COMPLETED = "CHALLENGE_COMPLETED";
    static constexpr const char* CHALLENGE_FAILED = "CHALLENGE_FAILED";
    // CHALLENGE and CHALLENGES differ by one letter and are looked up separately; a missing one
    // does not fall back to the other but shows in brackets.
    static constexpr const char* CHALLENGE = "CHALLENGE";
    static constexpr const char* CHALLENGES = "CHALLENGES";
    static constexpr const char* CHALLENGE_REACH_GOAL = "CHALLENGE_REACH_GOAL";
    // The CHALLENGE_CONDITION_ constants run from here to CHALLENGE_CONDITION_RANDOM_ROTATION.
    // Code that built such a key from the prefix and a suffix would miss one of them, whose value
    // has a different form.
    static constexpr const char* CHALLENGE_CONDITION_HIGH_GRAVITY = "CHALLENGE_CONDITION_HIGH_GRAVITY";
    static constexpr const char* CHALLENGE_CONDITION_LOW_GRAVITY = "CHALLENGE_CONDITION_LOW_GRAVITY";
    static constexpr const char* CHALLENGE_CONDITION_REBOUND = "CHALLENGE_CONDITION_REBOUND";
    static constexpr const char* CHALLENGE_CONDITION_SUPER_REBOUND = "CHALLENGE_CONDITION_SUPER_REBOUND";
    static constexpr const char* CHALLENGE_CONDITION_SLICK = "CHALLENGE_CONDITION_SLICK";
    static constexpr const char* CHALLENGE_CONDITION_ROCK = "CHALLENGE_CONDITION_ROCK";
    static constexpr const char* CHALLENGE_CONDITION_ROTATION = "CHALLENGE_CONDITION_ROTATION";
    static constexpr const char* CHALLENGE_CONDITION_FIGURES_LIMITED = "CHALLENGE_CONDITION_FIGURES_LIMITED";
    static constexpr const char* CHALLENGE_CONDITION_MIN_FIGURES = "CHALLENGE_CONDITION_MIN_FIGURES";
    static constexpr const char* CHALLENGE_CONDITION_NO_TIME_TO_AIM = "CHALLENGE_CONDITION_NO_TIME_TO_AIM";
    // The value has no CONDITION_ in it, unlike the constant's name. The lookup goes by the value,
    // so the JSON files need the key CHALLENGE_PERFECT_LANDINGS, and that is also what appears in
    // brackets when the text is missing.
    static constexpr const char* CHALLENGE_CONDITION_PERFECT_LANDINGS = "CHALLENGE_PERFECT_LANDINGS";
    static constexpr const char* CHALLENGE_CONDITION_SMALL = "CHALLENGE_CONDITION_SMALL";
    static constexpr const char* CHALLENGE_CONDITION_BIG = "CHALLENGE_CONDITION_BIG";
    static constexpr const char* CHALLENGE_CONDITION_WIND = "CHALLENGE_CONDITION_WIND";
    static constexpr const char* CHALLENGE_CONDITION_RANDOM_ROTATION = "CHALLENGE_CONDITION_RANDOM_ROTATION";
    static constexpr const char* CHARACTER_CHALLENGE_CHALLENGES = "CHARACTER_CHALLENGE_CHALLENGES";
    // Not the same entry as CHALLENGE_CONDITION_PERFECT_LANDINGS: the value here repeats the
    // constant's name in full.
    static constexpr const char* CHARACTER_CHALLENGE_PERFECT_LANDINGS = "CHARACTER_CHALLENGE_PERFECT_LANDINGS";
    static constexpr const char* CHARACTER_CHALLENGE_ENDLESS_MODE = "CHARACTER_CHALLENGE_ENDLESS_MODE";
    static constexpr const char* CHARACTER_CHALLENGE_PLAY_CHALLENGE = "CHARACTER_CHALLENGE_PLAY_CHALLENGE";
    static constexpr const char* CHARACTER_CHALLENGE_HEIGHT = "CHARACTER_CHALLENGE_HEIGHT";
    static constexpr const char* CHARACTER_CHALLENGE_UPGRADES = "CHARACTER_CHALLENGE_UPGRADES";
    static constexpr const char* RATE_TEXT = "RATE_TEXT";
    static constexpr const char* RATE_YES = "RATE_YES";
    static constexpr const char* RATE_NO = "RATE_NO";
    static constexpr const char* RATE_LATER = "RATE_LATER";
    // The last key of ALL_KEYS, and so the last in a language's object of the JSON listing when it
    // has a text.
    static constexpr const char* FIND_SURFACE = "FIND_SURFACE";
    // Keys without a text in any language: they show bracketed.
    static constexpr const char* BOOSTERS_HEADER = "BOOSTERS_HEADER";
    // Left out of ALL_KEYS, so a text given to it later would be found by GetString but stay out
    // of the JSON listing until the key is added there too.
    static constexpr const char* NEW_DAILY_CHALLENGES_AVAILABLE_MESSAGE = "NEW_DAILY_CHALLENGES_AVAILABLE_MESSAGE";

    // Every key with a text, in the order the table is built.
    static constexpr const char* ALL_KEYS[] = {
        EMPTY,
        TRY_CHALLENGES,
        COINS_SHOP_HEADER,
        CLAIM,
        SHAPES,
        NOTIFY_ABOUT_REWARDS,
        MISSION_SHAPES,
        STARS_SHOP,
        SPECIAL_CHALLENGES,
        MIRROR_CHALLENGES,
        NORMAL_CHALLENGES,
        BOOSTERS_SHOP_HEADER,
        DAY,
        DAILY_REWARD,
        NEXT_DAILY_REWARD,
        REWARD,
        DAYLI_CHALLENGES,
        NEW_CHARACTER_UNLOCKED,
        EQUIP,
        CHARACTERS_HEADER,
        PERFECT_1,
        PERFECT_2,
        PERFECT_3,
        PERFECT_4,
        BUY_FIRST_UPGRADE,
        RULES_TEXT,
        UPGRADE_COMPLETED,
        CONTINUE_FOR_AD,
        FREE_COINS,
        BEST_SCORE,
        NEW_BEST_SCORE,
        LEADERBOARD,
        TUTORIAL,
        TAP_TO_PLAY,
        TAP_TO_CONTINUE,
        TAP_TO_RESTART,
        SETTINGS,
        SHARE_NEW_BEST_MESSAGE,
        WANT_TO_BE_NOTIFIED,
        QUIT,
        YES,
        NO,
        OK,
        PAUSE,
        FREE_GIFT,
        UNLOCK_NEW_BALL,
        EARN_COINS_FOR_AD,
        RATE_US,
        CHALLENGE_COMPLETED,
        CHALLENGE_FAILED,
        CHALLENGE,
        CHALLENGES,
        CHALLENGE_REACH_GOAL,
        CHALLENGE_CONDITION_HIGH_GRAVITY,
        CHALLENGE_CONDITION_LOW_GRAVITY,
        CHALLENGE_CONDITION_REBOUND,
        CHALLENGE_CONDITION_SUPER_REBOUND,
        CHALLENGE_CONDITION_SLICK,
        CHALLENGE_CONDITION_ROCK,
        CHALLENGE_CONDITION_ROTATION,
        CHALLENGE_CONDITION_FIGURES_LIMITED,
        CHALLENGE_CONDITION_MIN_FIGURES,
        CHALLENGE_CONDITION_NO_TIME_TO_AIM,
        CHALLENGE_CONDITION_PERFECT_LANDINGS,
        CHALLENGE_CONDITION_SMALL,
        CHALLENGE_CONDITION_BIG,
        CHALLENGE_CONDITION_WIND,
        CHALLENGE_CONDITION_RANDOM_ROTATION,
        CHARACTER_CHALLENGE_CHALLENGES,
        CHARACTER_CHALLENGE_PERFECT_LANDINGS,
        CHARACTER_CHALLENGE_ENDLESS_MODE,
        CHARACTER_CHALLENGE_PLAY_CHALLENGE,
        CHARACTER_CHALLENGE_HEIGHT,
        CHARACTER_CHALLENGE_UPGRADES,
        RATE_TEXT,
        RATE_YES,
        RATE_NO,
        RATE_LATER,
        FIND_SURFACE,
    };
};

}  // namespace stackora
