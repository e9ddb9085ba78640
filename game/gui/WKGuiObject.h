#pragma once
// Base of everything a player can touch on a screen. The owning state offers each
// touch to its GUI objects in order; the first that returns true takes it.

#include <functional>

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

    bool inputEnabled = true;
};

}  // namespace stackora
