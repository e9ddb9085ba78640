#include "game/progression/BackToChallenges.h"

#include <string>

#include "engine/core/Log.h"
#include "game/progression/GameData.h"

namespace stackora {

void BackToChallenges(bool completed, int number, bool daily, bool allCompleted, ChallengeType type) {
    std::string which = daily ? "daily challenge " : type == ChallengeType::special ? "special challenge " : "challenge ";
    Log::Info(which + std::to_string(number) + (completed ? " completed" : " not completed") +
              (allCompleted ? " (all three daily challenges done)" : "") +
              "; the challenge list is not there yet to go back to");
    // What the run met is announced on the way back, except after the third daily
    // challenge: its booster reward announces when it closes.
    if (!(completed && allCompleted)) GameData::GetInstance().CheckNewCharacterUnlocked();
}

}  // namespace stackora
