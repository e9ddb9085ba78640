#include "game/scene/IUpgrade.h"

#include "game/gameplay/PlayState.h"

namespace stackora {

namespace {
class NamedUpgrade : public IUpgrade {
public:
    explicit NamedUpgrade(std::string name) : name_(std::move(name)) {}
    // No scenery to show yet: the show ends at once with the announcement.
    void ShowApplyAnimation() override {
        if (PlayState* play = PlayState::GetInstance()) play->OnShowNewUpgradeCompleted();
    }
    void Apply() override {}
    void OnChangeNightMode(bool) override {}
    std::string Name() const override { return name_; }

private:
    std::string name_;
};
}  // namespace

std::vector<std::shared_ptr<IUpgrade>> MakeUpgradeSequence() {
    static const char* const NAMES[24] = {
        "UpgradeWater",     "UpgradeLighthouse1", "UpgradePedestal 1", "UpgradeSparrow1",  "UpgradeClouds",
        "UpgradeAerostat",  "UpgradeLighthouse2", "UpgradeBoat1",      "UpgradeAirship",   "UpgradePedestal 2",
        "UpgradeBird1",     "UpgradeLighthouse3", "UpgradeMoon",       "UpgradeFish",      "UpgradeFog",
        "UpgradeSparrow2",  "UpgradeBird2",       "UpgradeSaturn",     "UpgradeShark",     "UpgradePedestal 3",
        "UpgradeLighthouse4", "UpgradeBoat2",     "UpgradeSpaceStation", "UpgradePedestal 4"};
    std::vector<std::shared_ptr<IUpgrade>> sequence;
    for (const char* name : NAMES) sequence.push_back(std::make_shared<NamedUpgrade>(name));
    return sequence;
}

}  // namespace stackora
