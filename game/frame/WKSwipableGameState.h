#pragma once
// Base of the screens that scroll a list by dragging and flicking. It records where
// the finger was and when (on the state's own clock, which runs while it is on top)
// and measures the flick's velocity on release. Subclasses call the base first for
// down and move, last for up, and add their own scrolling.

#include <vector>

#include "engine/core/Math.h"
#include "game/frame/WKGameState.h"

namespace stackora {

struct SlidePosition {
    float liveTime = 0;  // the state's liveTime when the sample was taken
    Vec2 pos;            // virtual-screen units
};

class WKSwipableGameState : public WKGameState {
public:
    bool OnMouseDown(Vec2 pos) override;
    void OnMouseMove(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    // Units per second from the last sample back to the newest one at least 0.2 s
    // old (or the touch-down sample); (0, 0) with fewer than two samples or no time
    // between them.
    Vec2 CalcSpeed() const;

    std::vector<SlidePosition> slidePositions;  // in the order recorded
};

}  // namespace stackora
