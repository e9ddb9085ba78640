#pragma once
// A scene upgrade bought with coins: it appears in the play scene with its own show.
// Each operation calls one operation of the live play state (nothing without one).

#include <memory>
#include <string>
#include <vector>

namespace stackora {

class IUpgrade {
public:
    virtual ~IUpgrade() = default;
    // The purchase show, in a play state that is the top state.
    virtual void ShowApplyAnimation() = 0;
    // Into a freshly built play state, without a show.
    virtual void Apply() = 0;
    // After the day/night setting changed to `night`.
    virtual void OnChangeNightMode(bool night) = 0;
    // The class name ("UpgradeWater"; a pedestal adds its id: "UpgradePedestal 2").
    virtual std::string Name() const = 0;
};

// The 24 upgrades in the order they are bought.
std::vector<std::shared_ptr<IUpgrade>> MakeUpgradeSequence();

}  // namespace stackora
