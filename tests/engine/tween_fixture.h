#pragma once
// A scene and a tween manager run by hand, plus a component with a colour, the way
// sprites and labels expose theirs.

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace stackora {

struct Tinted : Component {
    Color color = Color::White();
    Vec2 offset{0, 0};
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
};

// The one-line wrappers a picture or a label gets over the generic tween.
inline TweenHandle TweenColor(TweenManager& tweens, Tinted& target, Color end, float duration) {
    return tweens.To(target, &Tinted::GetColor, &Tinted::SetColor, end, duration);
}
inline TweenHandle TweenAlpha(TweenManager& tweens, Tinted& target, float alpha, float duration) {
    return tweens.To<float>(
        target, [&target] { return target.GetColor().a; },
        [&target](float a) { target.SetColor(target.GetColor().WithAlpha(a)); }, alpha, duration);
}

class TweenTest : public ::testing::Test {
protected:
    // Runs `frames` tween updates of `dt` seconds each.
    void Run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) tweens.Update(dt);
    }
    // Destroys at once, as the end of a frame phase would.
    void DestroyNow(SceneObject* object) {
        scene.Destroy(object);
        scene.FlushDestroyed();
    }

    Scene scene;
    TweenManager tweens;
};

}  // namespace stackora
