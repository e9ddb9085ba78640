#pragma once
// An updatable that lives on a scene object; when it dies it takes its object with it.

#include "engine/scene/Component.h"
#include "game/frame/IUpdatable.h"

namespace stackora {

class WKSceneObject : public Component, public IUpdatable {
public:
    void KillObject() override { killed = true; }
    bool IsDead() override { return killed; }
    void UpdateLogic(float dt) override { liveTime += dt; }
    void ForceUpdate(float) override {}
    void LateUpdateLogic(float) override {}
    void OnDead() override;
    void Init() override {}

    float liveTime = 0;
    float forceLiveTime = 0;
    bool killed = false;
};

}  // namespace stackora
