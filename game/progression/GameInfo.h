#pragma once
// The saved record: everything the player keeps between runs, with the values a
// new player starts with.

#include <cstdint>
#include <string>
#include <vector>

#include "game/progression/DotNetDateTime.h"

namespace stackora {

struct GameInfo {
    using DateTime = DotNetDateTime;

    GameInfo();  // a new player's values; "now" comes from the game clock
    // The values a legacy file's record starts from before its members apply.
    void SetDefaultValues();
    // Tomorrow's date built from year, month and day (no time-zone marker).
    static DateTime TomorrowAsDate();

    int32_t currentSpecialFigureId = 0;
    std::vector<int32_t> unlockedFigures{0};
    bool nightMode = true;
    bool vibrationEnabled = true;
    std::vector<int32_t> challengesCompleted;
    int32_t bestScore = 0;
    int32_t coins = 0;
    bool soundOn = true;
    bool needShowTutorial = true;
    bool needShowRate = true;
    int32_t gameplaysBeforeShowRate = 20;
    int32_t giftsTaken = 0;
    DateTime nextGiftTime;
    int32_t gamesPlayed = 0;
    int32_t gameplaysBeforeGift = 0;
    DateTime lastShowGiftTime;
    int32_t currentBall = 0;
    int32_t upgradesPurchased = 0;
    int32_t challengesPlayed = 0;
    DateTime nextDailyChallengeTime;
    std::vector<bool> dailyChallengesCompleted{false, false, false};
    std::vector<int32_t> dailyChallengesIDs{-1, -1, -1};
    bool noNeedAskPermissionForNotify = false;
    bool needSheduleLocalNotifications = false;
    int32_t boosterRainbow = 3;
    int32_t boosterDrop = 3;
    int32_t boosterRotate = 3;
    std::vector<DateTime> visitDates;
    int32_t dailyRewards = 0;
    int32_t visitDaysInARow = 0;
    DateTime nextDailyRewardTime;  // the minimum date for a new player
    std::vector<int32_t> mirrorChallengesCompleted;
    std::vector<int32_t> specialChallengesCompleted;
    bool paidCharacter = false;
    std::vector<int32_t> unlockedFiguresPaid;
    DateTime nextUpgradeTime;
    int32_t bestScoreAR = 0;
    // The store's transaction ids of the latest purchases granted, oldest first: a
    // purchase the store hands over again (its acknowledgement lost to a crash) is not
    // granted twice. Saved in the same save as what the grant gave.
    std::vector<std::string> deliveredPurchases;
};

}  // namespace stackora
