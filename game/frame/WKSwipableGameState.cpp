/*
 * Records touch samples against the state's clock, so that a subclass can turn the end of a drag
 * into a scrolling velocity through CalcSpeed.
 */
#include "game/frame/WKSwipableGameState.h"

#include "engine/resources/ComponentRegistry.h"

namespace stackora {

STACKORA_COMPONENT(WKSwipableGameState, WKGameState);

namespace {
constexpr size_t MAX_SAMPLES = 100;  // a longer drag starts its record afresh
constexpr float FLICK_WINDOW = 0.2f;  // seconds a flick is measured over
}  // namespace

bool WKSwipableGameState::OnMouseDown(Vec2 pos) {
    slidePositions.clear();
    slidePositions.push_back({liveTime, pos});
    return WKGameState::OnMouseDown(pos);
}

void WKSwipableGameState::OnMouseMove(Vec2 pos) {
    WKGameState::OnMouseMove(pos);
    slidePositions.push_back({liveTime, pos});
    if (slidePositions.size() > MAX_SAMPLES) slidePositions.clear();
}

bool WKSwipableGameState::OnMouseUp(Vec2 pos) {
    slidePositions.push_back({liveTime, pos});
    return WKGameState::OnMouseUp(pos);
}

Vec2 WKSwipableGameState::CalcSpeed() const {
    size_t n = slidePositions.size();
    if (n < 2) return {0, 0};
    size_t reference = 0;
    // Stops at 1 because i is unsigned and sample 0 is the fallback. Released at 1.0 with samples
    // at 0.5, 0.75, 0.9 and 1.0, it picks 0.75, so the span is 0.25 s.
    for (size_t i = n - 2; i >= 1; --i) {
        if (liveTime - slidePositions[i].liveTime >= FLICK_WINDOW) {
            reference = i;
            break;
        }
    }
    float span = liveTime - slidePositions[reference].liveTime;
    if (span == 0) return {0, 0};
    return (slidePositions[n - 1].pos - slidePositions[reference].pos) / span;
}

}  // namespace stackora
