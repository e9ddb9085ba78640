#pragma once
// The ring round the button the keys have focused: a rounded band hugging the button's
// box with a soft glow outside it, gently breathing; warm yellow by day, white by night.
// It lives on its own objects in the GUI layer, just in front of the focused button, so
// what stands in front of the button (a scrolling list's bands) hides the ring too.

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Scene;
class SceneObject;

class FocusRing {
public:
    // Shows the ring round `box` (world units of the GUI camera) of a button standing at
    // world depth `buttonZ`; `time` drives the breathing.
    void Show(Scene& scene, const Rect& box, float buttonZ, bool night, float time);
    void Hide();
    bool IsShowing() const;
    // The box it is shaped for (its band lies just outside it).
    const Rect& Box() const { return box_; }
    // The world depth it is drawn at (smaller is nearer).
    float Depth() const;

    static constexpr float GAP = 10;        // between the box and the band
    static constexpr float THICKNESS = 9;   // of the band
    static constexpr float GLOW = 14;       // of the glow beyond it
    // How far the ring stands in front of its button: before the button's own pictures
    // (a few hundredths), behind a list's bands (three tenths).
    static constexpr float NEARER = 0.1f;

private:
    void Build(Scene& scene);
    void Reshape();

    Ref<SceneObject> root_;
    Rect box_{};
    bool night_ = false;
    bool shaped_ = false;
};

}  // namespace stackora
