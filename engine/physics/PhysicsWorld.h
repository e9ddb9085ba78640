#pragma once
// The Box2D world (stub; filled in with physics).

namespace stackora {

class PhysicsWorld {
public:
    void Step(float step);
};

}  // namespace stackora
