/*
 * Gives the shared challenge message its text key for failure; the rest comes from the base class.
 */
#include "game/gameplay/MessageFailedController.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/text_sound/Strings.h"

namespace stackora {

STACKORA_COMPONENT(MessageFailedController, ChallengeMessage);

std::string MessageFailedController::TextKey() const { return Strings::CHALLENGE_FAILED; }

}  // namespace stackora
