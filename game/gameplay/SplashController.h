#pragma once
// A drop of a splash: thrown up and sideways, it falls under its own gravity, swells
// or shrinks a little, and is gone after 5 s.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class SpriteRenderer;

class SplashController : public Component {
public:
    static constexpr float LIFE_TIME = 5;

    // Gives the drop a random size and tweens it to another one.
    void Awake() override;
    void Update(float dt) override;
    // Every drop of a splash flies its own way: the speed handed in is not used.
    void SetVelocity(Vec3 vel);

    Vec3 velocity;
    Vec3 gravity{0, -1200, 0};
    Ref<SpriteRenderer> waterPic;
    float liveTime = 0;
};

}  // namespace stackora
