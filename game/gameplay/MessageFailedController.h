#pragma once
// "Challenge failed" on a ribbon.

#include "game/gameplay/ChallengeMessage.h"

namespace stackora {

class MessageFailedController : public ChallengeMessage {
protected:
    std::string TextKey() const override;
};

}  // namespace stackora
