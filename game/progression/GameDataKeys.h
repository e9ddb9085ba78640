#pragma once
// The preference entries of the saved record, in the order Save writes them.

namespace stackora::game_data_keys {

inline constexpr const char* PLAYER_PREFS = "PLAYER_PREFS";
inline constexpr const char* CURRENT_SPECIAL_FIGURE_ID = "CURRENT_SPECIAL_FIGURE_ID";
inline constexpr const char* UNLOCKED_FIGURES = "UNLOCKED_FIGURES";
inline constexpr const char* NIGHT_MODE = "NIGHT_MODE";
inline constexpr const char* VIBRATION_ENABLED = "VIBRATION_ENABLED";
inline constexpr const char* CHALLENGES_COMPLETED = "CHALLENGES_COMPLETED";
inline constexpr const char* BEST_SCORE = "BEST_SCORE";
inline constexpr const char* COINS = "COINS";
inline constexpr const char* SOUND_ON = "SOUND_ON";
inline constexpr const char* NEED_SHOW_TUTORIAL = "NEED_SHOW_TUTORIAL";
inline constexpr const char* GAMES_PLAYED = "GAMES_PLAYED";
inline constexpr const char* UPGRADES_PURCHASED = "UPGRADES_PURCHASED";
inline constexpr const char* CHALLENGES_PLAYED = "CHALLENGES_PLAYED";
inline constexpr const char* NEXT_DAYLY_CHALLENGE_TIME = "NEXT_DAYLY_CHALLENGE_TIME";
inline constexpr const char* DAILY_CHALLENGES_COMPLETED = "DAILY_CHALLENGES_COMPLETED";
inline constexpr const char* DAILY_CHALLENGES_IDS = "DAILY_CHALLENGES_IDS";
inline constexpr const char* BOOSTER_RAINBOW = "BOOSTER_RAINBOW";
inline constexpr const char* BOOSTER_DROP = "BOOSTER_DROP";
inline constexpr const char* BOOSTER_ROTATE = "BOOSTER_ROTATE";
inline constexpr const char* VISIT_DATES = "VISIT_DATES";
inline constexpr const char* DAILY_REWARDS = "DAILY_REWARDS";
inline constexpr const char* VISIT_DAYS_IN_A_ROW = "VISIT_DAYS_IN_A_ROW";
inline constexpr const char* NEXT_DAILY_REWARD_TIME = "NEXT_DAILY_REWARD_TIME";
inline constexpr const char* PAID_CHARACTER = "PAID_CHARACTER";
inline constexpr const char* UNLOCKED_FIGURES_PAID = "UNLOCKED_FIGURES_PAID";
inline constexpr const char* DELIVERED_PURCHASES = "DELIVERED_PURCHASES";

// Not a field of the record: set while a legacy save file that failed to import waits
// for another try at the next start.
inline constexpr const char* LEGACY_FILE_NOT_IMPORTED = "LEGACY_FILE_NOT_IMPORTED";

}  // namespace stackora::game_data_keys
