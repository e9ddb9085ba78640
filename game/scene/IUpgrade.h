#pragma once
// A scene upgrade bought with coins: it appears in the play scene with its own show.

#include <memory>
#include <string>
#include <vector>

namespace stackora {

class IUpgrade {
public:
    virtual ~IUpgrade() = default;
    virtual void ShowApplyAnimation() = 0;
    virtual void Apply() = 0;
    virtual void OnChangeNightMode(bool night) = 0;
    virtual std::string Name() const = 0;
};

// The 24 upgrades in the order they are bought. Each is named after its class; the
// scenery it adds comes with the upgrade scenes (until then applying one shows nothing).
std::vector<std::shared_ptr<IUpgrade>> MakeUpgradeSequence();

}  // namespace stackora
