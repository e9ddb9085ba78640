/*
 * Each condition listens for one kind of action and completes when the reported number reaches its
 * threshold, equality included; other actions change nothing.
 */
#include "game/progression/Achievements.h"

namespace stackora {

void AchievementScore::ReportAchievementAction(AchievementActions action_name, int data) {
    if (action_name == AchievementActions::CHANGE_SCORE && data >= score) Complete();
}

void AchievementUnlockCharacter::ReportAchievementAction(AchievementActions action_name, int data) {
    if (action_name == AchievementActions::UNLOCK_CHARACTER && data >= count) Complete();
}

}  // namespace stackora
