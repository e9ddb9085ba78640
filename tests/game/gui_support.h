#pragma once
// Screens' elements for the GUI toolkit's tests: objects with a picture and a label in
// a running game, and frames of a chosen length.

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game_fixture.h"

namespace stackora::testing {

class GuiTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // A loose object of the scene at (10, 20, 3), scale 2; with a picture and a label when asked.
    SceneObject* Element(bool sprite = true, bool text = true) {
        SceneObject* o = engine->GetScene().CreateObject("element");
        o->transform.SetLocalPosition({10, 20, 3});
        o->transform.SetLocalScale({2, 2, 2});
        if (sprite) o->AddComponent<SpriteRenderer>()->SetPicture("white");
        if (text) o->AddComponent<TextLabel>()->SetText("label");
        return o;
    }
    // Frames of `dt` until `seconds` have passed.
    void RunFor(float seconds, float dt = 1.0f / 60) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) Frame(dt);
    }
};

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace stackora::testing
