#pragma once
// A layer above every screen, for what covers the whole game for a while: a rewarded
// video's stand-in, a purchase confirmation. Objects shown on it are drawn by the
// overlay's own camera after every other camera, and while one is shown the pointer is
// the overlay's: this frame's press, move and release go to the OverlayReceivers of the
// most recently shown object, and everyone after the overlay in the frame (the screens)
// sees no pointer event at all.
//
// The overlay draws layer LAYER only; other cameras must leave that layer out (the
// start-up scene's GUI camera does). The scene owns shown objects; the overlay keeps
// weak handles, so an object that is destroyed or deactivated is simply no longer shown.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Scene;
class SceneObject;
class Camera;
class Input;
class Renderer;

class Overlay {
public:
    static constexpr int LAYER = 31;
    static constexpr float CAMERA_DEPTH = 1000;  // after every game camera

    // Both must outlive the overlay (the engine owns all three).
    Overlay(Scene& scene, const Renderer& renderer);

    // Puts `object` (with its subtree) on top of the overlay: under the overlay's root
    // (its local placement becomes its place in virtual screen units), on LAYER, active.
    void Show(SceneObject& object);
    // Takes it off and deactivates it; the caller keeps it or destroys it.
    void Hide(SceneObject& object);
    // Whether anything is shown (and so takes the pointer).
    bool IsShowing() const { return Top() != nullptr; }
    // The overlay's camera; null until the first Show.
    Camera* GetCamera() const { return camera_.Get(); }

    // Called by the engine after the input poll: while something is shown, hands it this
    // frame's pointer events and claims them from the input.
    void DispatchInput(Input& input);

private:
    SceneObject* Top() const;
    // Drops `object` from the shown list; false when it was not on it.
    bool Forget(const SceneObject& object);
    SceneObject& Root();
    Vec2 ToVirtualScreen(Vec2 inputPixels) const;

    Scene& scene_;
    const Renderer& renderer_;
    Ref<SceneObject> root_;
    Ref<Camera> camera_;
    std::vector<Ref<SceneObject>> shown_;  // oldest first
};

}  // namespace stackora
