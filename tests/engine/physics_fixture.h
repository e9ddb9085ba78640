#pragma once
// The physics tests' engine: the game's physics settings, one physics step per frame.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "support/PhysicsScenes.h"

namespace stackora::physics_scenes {

// An engine with the game's physics settings, stepped one physics step per frame.
class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene = engine.GetScene();
    PhysicsWorld& physics = engine.Physics();

    PhysicsTest() { UseGameSettings(physics); }
    void RunSteps(int steps) {
        for (int i = 0; i < steps; ++i) engine.RunFrame(Time::FIXED_STEP, false);
    }
};

}  // namespace stackora::physics_scenes
