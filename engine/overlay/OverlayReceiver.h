#pragma once
// A component that hears the pointer while its object is the overlay's top object (it
// may sit on that object or on any active descendant). Positions are in virtual screen
// units: 1000 wide, origin at the screen centre, y up. Within a frame a press comes
// before a release; a move is a held pointer that moved in a frame without a press.
// The back key comes after the pointer.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace stackora {

class OverlayReceiver : public Component {
public:
    virtual void OnOverlayTouchDown(Vec2 /*pos*/) {}
    virtual void OnOverlayTouchMove(Vec2 /*pos*/) {}
    virtual void OnOverlayTouchUp(Vec2 /*pos*/) {}
    // The back key (Escape) while it is on top; the screens under it do not see it.
    virtual void OnOverlayBack() {}
};

}  // namespace stackora
