#pragma once
// The analytics vocabulary: design event names (sent through StatisticsManager::Report,
// or for a few directly, see GameAnalytics.h) and the progression names.

namespace stackora {

struct StatisticsEvents {
    // No value.
    static constexpr const char* RUN_ENDLESS_GAME = "run endless game";
    static constexpr const char* BOOSTER_RAINBOW = "booster_rainbow";
    static constexpr const char* BOOSTER_DROP = "booster_drop";
    static constexpr const char* BOOSTER_ROTATE = "booster_rotate";
    static constexpr const char* RESURRECT_TOUCH = "Resurrect touch";
    static constexpr const char* CLOSE_RESURRECTION_TOUCH = "Close resurrection touch";
    static constexpr const char* LEADERBOARDS_TOUCH = "leaderboards touch";
    static constexpr const char* SET_NIGHT_MODE = "set night mode";
    static constexpr const char* SET_DAY_MODE = "set day mode";
    // With a value: the score, the upgrades bought so far, a character id, a challenge number.
    static constexpr const char* END_GAME = "end game";
    static constexpr const char* BUY_UPGRADE = "buy upgrade";
    static constexpr const char* UNLOCK_CHARACTER = "unlock_character";
    static constexpr const char* UNLOCK_CHARACTER_PAID = "unlock_character_paid";
    static constexpr const char* RUN_CHALLENGE = "run challenge";
    static constexpr const char* COMPLETE_CHALLENGE = "complete challenge";
    static constexpr const char* FAIL_CHALLENGE = "fail challenge";
    // Sent straight to the analytics service by the character selection.
    static constexpr const char* MANUAL_SELECT_CHARACTER = "manual select character";
};

struct Progressions {
    static constexpr const char* GAME_IN_ENDLESS_MODE = "game_in_endless_mode";
    static constexpr const char* GAME_IN_CHALLENGE_MODE = "game_in_challenge_mode";
};

}  // namespace stackora
