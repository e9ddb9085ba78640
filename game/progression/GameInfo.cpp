#include "game/progression/GameInfo.h"

#include "engine/core/Clock.h"

namespace stackora {

GameInfo::GameInfo() {
    DateTime now = Clock::Now();
    nextGiftTime = now + std::chrono::seconds(12);
    lastShowGiftTime = now;
    nextDailyChallengeTime = now;
    nextDailyRewardTime = DateTime::min();
    nextUpgradeTime = now;
}

}  // namespace stackora
