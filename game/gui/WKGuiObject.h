#pragma once
// Base of everything a player can touch on a screen. The owning state offers each
// touch to its GUI objects in order; the first that returns true takes it.

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "game/frame/WKSceneObject.h"

namespace stackora {

class WKGuiObject : public WKSceneObject {
public:
    virtual bool OnMouseDown(Vec2) { return false; }
    virtual bool OnMouseUp(Vec2) { return false; }
    virtual bool OnMouseMove(Vec2) { return false; }
    virtual void SetHandler(std::function<void()>) {}
    virtual void RunShowWithAlphaAnim(float) {}
    virtual void RunHideWithAlphaAnim(float) {}
    // The box that takes touches, in virtual screen units, for objects whose hit test is
    // a rectangle; none (the default) for the others. It is what the hit test checks
    // against, not a promise that a touch is taken (that still needs input enabled and
    // so on). Scripts and state dumps read it.
    virtual std::optional<Rect> HitBox() const { return std::nullopt; }

    bool inputEnabled = true;
};

}  // namespace stackora
