#pragma once
// Something a game state updates every frame: timers, number counters, GUI objects.
// A dead updatable is dropped from its state's list after OnDead has run.

namespace stackora {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Init() = 0;
    virtual void UpdateLogic(float dt) = 0;
    virtual void ForceUpdate(float dt) = 0;
    virtual void LateUpdateLogic(float dt) = 0;
    virtual void KillObject() = 0;
    virtual bool IsDead() = 0;
    virtual void OnDead() = 0;
};

// A plain updatable: counts the time of its normal updates.
class EmptyUpdatable : public IUpdatable {
public:
    void KillObject() override { killed = true; }
    bool IsDead() override { return killed; }
    void UpdateLogic(float dt) override { liveTime += dt; }
    void ForceUpdate(float) override {}
    void LateUpdateLogic(float) override {}
    void OnDead() override {}
    void Init() override {}

    bool killed = false;
    float liveTime = 0;
};

// A plain updatable whose clock runs in both normal and forced updates.
class WKCleanObject : public IUpdatable {
public:
    void UpdateLogic(float dt) override { liveTime += dt; }
    void ForceUpdate(float dt) override { liveTime += dt; }
    void KillObject() override { killed = true; }
    bool IsDead() override { return killed; }
    void OnDead() override {}
    void LateUpdateLogic(float) override {}
    void Init() override {}

    float liveTime = 0;
    float forceLiveTime = 0;
    bool killed = false;
};

}  // namespace stackora
