/*
 * Gives the shared challenge message its text key for success and registers the circle as an
 * additional field.
 */
#include "game/gameplay/MessageCompletedController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/text_sound/Strings.h"

namespace stackora {

STACKORA_COMPONENT(MessageCompletedController, ChallengeMessage, FIELD(circle));

std::string MessageCompletedController::TextKey() const { return Strings::CHALLENGE_COMPLETED; }

}  // namespace stackora
