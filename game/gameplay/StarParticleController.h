#pragma once
// A burn particle: on its first frame out of the pool it grows, turns, drifts up,
// fades and goes back to the pool.

#include "engine/resources/ObjectPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class SpriteRenderer;

class StarParticleController : public Component, public IPoolable {
public:
    void Awake() override;
    void Update(float dt) override;
    void ManualDespawn();
    void OnDespawned() override;

    bool launched = false;
    Ref<SpriteRenderer> sprite;
};

}  // namespace stackora
