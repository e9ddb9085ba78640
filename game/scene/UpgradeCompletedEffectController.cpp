/*
 * Differs from its base ChallengeMessage in the text key alone; everything else the banner does is
 * inherited.
 */
#include "game/scene/UpgradeCompletedEffectController.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/text_sound/Strings.h"

namespace stackora {

STACKORA_COMPONENT(UpgradeCompletedEffectController, ChallengeMessage);

std::string UpgradeCompletedEffectController::TextKey() const { return Strings::UPGRADE_COMPLETED; }

}  // namespace stackora
