/*
 * Fills the time-dependent parts of the saved record. The constructor covers what the in-class
 * defaults can't express, while SetDefaultValues resets a chosen set of members on top of it and
 * leaves others, such as coins and best score, as they are.
 */
#include "game/progression/GameInfo.h"

#include <chrono>

#include "game/progression/DailyChallengePicks.h"

namespace stackora {

DotNetDateTime GameInfo::TomorrowAsDate() {
    DotNetDateTime today = DotNetDateTime::Today();
    DotNetDateTime date = DotNetDateTime::FromDate(today.Year(), today.Month(), today.Day()).value_or(DotNetDateTime());
    // Adding 24 hours to a plain date carries over month ends: 31 January gives 1 February.
    return date + std::chrono::hours(24);
}

GameInfo::GameInfo() {
    DateTime now = DateTime::Now();
    nextGiftTime = now + std::chrono::seconds(12);
    lastShowGiftTime = now;
    nextDailyChallengeTime = now;
    nextDailyRewardTime = DateTime::MinValue();
    nextUpgradeTime = now;
}

void GameInfo::SetDefaultValues() {
    DateTime now = DateTime::Now();
    unlockedFigures = {0};
    nextDailyChallengeTime = now;
    dailyChallengesCompleted = {false, false, false};
    // The constructor leaves the picks at -1; real ones are drawn here.
    dailyChallengesIDs = PickDailyChallenges();
    noNeedAskPermissionForNotify = false;
    needSheduleLocalNotifications = false;
    boosterRainbow = boosterDrop = boosterRotate = 3;
    visitDates.clear();
    dailyRewards = 0;
    visitDaysInARow = 0;
    nextDailyRewardTime = TomorrowAsDate();
    mirrorChallengesCompleted.clear();
    specialChallengesCompleted.clear();
    paidCharacter = false;
    unlockedFiguresPaid.clear();
    nextUpgradeTime = now;
    bestScoreAR = 0;
}

}  // namespace stackora
