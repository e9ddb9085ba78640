#pragma once
// The ring round the button the keys have focused: a rounded band hugging the button's
// box with a soft glow outside it, gently breathing; warm yellow by day, white by night.
// It lives on its own objects in the GUI layer, nearer than every screen.

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Scene;
class SceneObject;

class FocusRing {
public:
    // Shows the ring round `box` (world units of the GUI camera); `time` drives the breathing.
    void Show(Scene& scene, const Rect& box, bool night, float time);
    void Hide();
    bool IsShowing() const;
    // The box it is shaped for (its band lies just outside it).
    const Rect& Box() const { return box_; }

    static constexpr float GAP = 10;        // between the box and the band
    static constexpr float THICKNESS = 9;   // of the band
    static constexpr float GLOW = 14;       // of the glow beyond it

private:
    void Build(Scene& scene);
    void Reshape();

    Ref<SceneObject> root_;
    Rect box_{};
    bool night_ = false;
    bool shaped_ = false;
};

}  // namespace stackora
