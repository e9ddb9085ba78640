/*
 * Logs the result first, then pushes the transition state and hands it the same data; without a
 * state manager the log line is all that happens.
 */
#include "game/progression/BackToChallenges.h"

#include <string>

#include "engine/core/Log.h"
#include "game/frame/WKStateManager.h"
#include "game/progression/ChallengeTransitions.h"

namespace stackora {

void BackToChallenges(bool completed, int number, bool daily, bool allCompleted, ChallengeType type) {
    // `daily` is tested before `type`, so a daily challenge is logged as daily whatever its type.
    std::string which = daily ? "daily challenge " : type == ChallengeType::special ? "special challenge " : "challenge ";
    Log::Info(which + std::to_string(number) + (completed ? " completed" : " not completed") +
              (allCompleted ? " (all three daily challenges done)" : "") + "; back to the challenge list");
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    manager->PushState<BackToChallengesTransitionState>()->SetData(completed, number, daily, allCompleted, type);
}

}  // namespace stackora
