#pragma once
// Base of everything a player can touch on a screen. The owning state offers each
// touch to its GUI objects in order; the first that returns true takes it. Positions
// are in virtual-screen units, the unit of world positions and sprite bounds.

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "game/frame/WKSceneObject.h"
#include "game/gui/WKHitBox.h"

namespace stackora {

class WKGuiObject : public WKSceneObject {
public:
    virtual bool OnMouseDown(Vec2) { return false; }
    virtual bool OnMouseUp(Vec2) { return false; }
    virtual bool OnMouseMove(Vec2) { return false; }
    // Buttons keep the action (a copy) until it is replaced; empty clears it. Others ignore it.
    virtual void SetHandler(std::function<void()>) {}
    // Fade the object's pictures in or out after `delay` seconds.
    virtual void RunShowWithAlphaAnim(float) {}
    virtual void RunHideWithAlphaAnim(float) {}
    // The box the hit test measures, where it is a rectangle or a circle, as it stands
    // now, in virtual screen units; none (the default) for objects without one and when
    // the picture it is measured on is missing. It says nothing about whether a touch is
    // taken at the moment (that still needs input enabled and so on). Scripts and state
    // dumps read it.
    virtual std::optional<WKHitBox> GetHitBox() const { return std::nullopt; }

    bool inputEnabled = true;
};

}  // namespace stackora
