#pragma once
// The banner that announces a newly bought upgrade ("UPGRADE_COMPLETED"): it unfolds,
// stays a moment, fades and is gone, as the challenge messages do.

#include "game/gameplay/ChallengeMessage.h"

namespace stackora {

class UpgradeCompletedEffectController : public ChallengeMessage {
protected:
    std::string TextKey() const override;
};

}  // namespace stackora
