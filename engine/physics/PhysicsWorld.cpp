#include "engine/physics/PhysicsWorld.h"

namespace stackora {

void PhysicsWorld::Step(float) {}

}  // namespace stackora
