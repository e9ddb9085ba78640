// The 24 scene upgrades, in the order they are bought. They differ only in which
// operations of the play state they call, so all but the pedestals are one class fed
// with those calls; the pedestals carry the index of the look they install.

#include "game/gameplay/PlayState.h"
#include "game/scene/IUpgrade.h"

namespace stackora {

namespace {

using Call = void (*)(PlayState&);

// Looks up the play state at the moment of the call, so an upgrade keeps no pointer to one and can
// outlive it. With no live play state, or with a null `call`, nothing happens; that is how an
// upgrade without a night function ignores a change of the setting.
void OnLivePlayState(Call call) {
    if (PlayState* play = PlayState::GetInstance(); play && call) call(*play);
}

// Its behaviour is three plain function pointers. A lambda converts to `Call` only if it captures
// nothing, so whatever a call needs must come from the play state it is given.
class PlayStateUpgrade : public IUpgrade {
public:
    // `night` may be null: the upgrade has no day or night look of its own to choose.
    PlayStateUpgrade(std::string name, Call apply, Call show, Call night)
        : name_(std::move(name)), apply_(apply), show_(show), night_(night) {}
    // Does not check that the play state is the top state; the caller has to see to that.
    void ShowApplyAnimation() override { OnLivePlayState(show_); }
    void Apply() override { OnLivePlayState(apply_); }
    // The new setting is not passed on: the function gets the play state and nothing else.
    void OnChangeNightMode(bool) override { OnLivePlayState(night_); }
    std::string Name() const override { return name_; }

private:
    std::string name_;
    Call apply_, show_, night_;
};

// A class of its own because each pedestal needs its `id`, which a `Call` has no way to carry.
class UpgradePedestal : public IUpgrade {
public:
    explicit UpgradePedestal(int id) : id(id) {}
    // Hands over the id and leaves the rest to the show; SetPedestalID is called only in Apply.
    void ShowApplyAnimation() override {
        if (PlayState* play = PlayState::GetInstance()) play->ShowChangePedestalAnimation(id);
    }
    void Apply() override {
        if (PlayState* play = PlayState::GetInstance()) play->SetPedestalID(id);
    }
    void OnChangeNightMode(bool) override {}
    // The id keeps the four pedestal names distinct.
    std::string Name() const override { return "UpgradePedestal " + std::to_string(id); }

    const int id;  // 1 to 4: the look of PlayState::pedestals it installs
};

// `apply` and `show` have the same type, so swapping them still compiles: the one without a show
// comes first. Leaving out `night` makes OnChangeNightMode do nothing.
std::shared_ptr<IUpgrade> Upgrade(std::string name, Call apply, Call show, Call night = nullptr) {
    return std::make_shared<PlayStateUpgrade>(std::move(name), apply, show, night);
}

}  // namespace

// Builds new objects on each call. Position is the buying order, so an added entry shifts those
// behind it: the pedestals now stand at 3, 10, 20 and 24. Six entries pass a night function.
// Lighthouses 2 to 4 and boat 2 pass their Spawn function again, so those four must cope with
// being called repeatedly on one play state.
std::vector<std::shared_ptr<IUpgrade>> MakeUpgradeSequence() {
    using P = PlayState;
    return {
        Upgrade("UpgradeWater", [](P& p) { p.CreateWater(); },
                [](P& p) {
                    // The water is created first, by the same call as in Apply, so that it is
                    // there when its show starts. The other shows are a single call.
                    p.CreateWater();
                    p.ShowWaterUpgrade();
                }),
        Upgrade("UpgradeLighthouse1", [](P& p) { p.SpawnLighthouse1(); }, [](P& p) { p.ShowLighthouseUpgrade1(); },
                [](P& p) { p.UpdateLightHouse1(); }),
        std::make_shared<UpgradePedestal>(1),
        Upgrade("UpgradeSparrow1", [](P& p) { p.SpawnSparrows1(); }, [](P& p) { p.ShowSparrowsUpgrade1(); }),
        Upgrade("UpgradeClouds", [](P& p) { p.CreateClouds(); }, [](P& p) { p.ShowCloudsUpgrade(); }),
        Upgrade("UpgradeAerostat", [](P& p) { p.SpawnAerostat(); }, [](P& p) { p.ShowAerostatUpgrade(); }),
        Upgrade("UpgradeLighthouse2", [](P& p) { p.SpawnLighthouse2(); }, [](P& p) { p.ShowLighthouseUpgrade2(); },
                [](P& p) { p.SpawnLighthouse2(); }),
        Upgrade("UpgradeBoat1", [](P& p) { p.SpawnBoat1(); }, [](P& p) { p.ShowBoatUpgrade1(); },
                [](P& p) { p.UpdateBoat1(); }),
        Upgrade("UpgradeAirship", [](P& p) { p.SpawnAirship(); }, [](P& p) { p.ShowAirshipUpgrade(); }),
        std::make_shared<UpgradePedestal>(2),
        Upgrade("UpgradeBird1", [](P& p) { p.SpawnBirds1(); }, [](P& p) { p.ShowBird1Upgrade(); }),
        Upgrade("UpgradeLighthouse3", [](P& p) { p.SpawnLighthouse3(); }, [](P& p) { p.ShowLighthouseUpgrade3(); },
                [](P& p) { p.SpawnLighthouse3(); }),
        Upgrade("UpgradeMoon", [](P& p) { p.SpawnMoon(); }, [](P& p) { p.ShowMoonUpgrade(); }),
        Upgrade("UpgradeFish", [](P& p) { p.SpawnFish(); }, [](P& p) { p.ShowFishUpgrade(); }),
        Upgrade("UpgradeFog", [](P& p) { p.SpawnFog(); }, [](P& p) { p.ShowFogUpgrade(); }),
        Upgrade("UpgradeSparrow2", [](P& p) { p.SpawnSparrows2(); }, [](P& p) { p.ShowSparrowsUpgrade2(); }),
        Upgrade("UpgradeBird2", [](P& p) { p.SpawnBirds2(); }, [](P& p) { p.ShowBird2Upgrade(); }),
        Upgrade("UpgradeSaturn", [](P& p) { p.SpawnSaturn(); }, [](P& p) { p.ShowSaturnUpgrade(); }),
        Upgrade("UpgradeShark", [](P& p) { p.SpawnShark(); }, [](P& p) { p.ShowSharkUpgrade(); }),
        std::make_shared<UpgradePedestal>(3),
        Upgrade("UpgradeLighthouse4", [](P& p) { p.SpawnLighthouse4(); }, [](P& p) { p.ShowLighthouseUpgrade4(); },
                [](P& p) { p.SpawnLighthouse4(); }),
        Upgrade("UpgradeBoat2", [](P& p) { p.SpawnBoat2(); }, [](P& p) { p.ShowBoatUpgrade2(); },
                [](P& p) { p.SpawnBoat2(); }),
        Upgrade("UpgradeSpaceStation", [](P& p) { p.SpawnSpaceStation(); }, [](P& p) { p.ShowSpaceStationUpgrade(); }),
        std::make_shared<UpgradePedestal>(4),
    };
}

}  // namespace stackora
