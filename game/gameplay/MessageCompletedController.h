#pragma once
// "Challenge completed!" on a ribbon, with its check mark in a circle.

#include "game/gameplay/ChallengeMessage.h"

namespace stackora {

class MessageCompletedController : public ChallengeMessage {
public:
    Ref<SpriteRenderer> circle;

protected:
    std::string TextKey() const override;
    std::vector<SpriteRenderer*> Pictures() const override { return {back.Get(), circle.Get()}; }
};

}  // namespace stackora
