#pragma once
// The arithmetic of the challenge list's scrolling, apart from its scene objects so it
// can be checked case by case. Positions are the local y of the container of the grid:
// `top` is its resting place with the first row in view, `bottom` its largest value,
// with the last row in view.

namespace stackora {

struct ChallengeListScroll {
    // Past an edge a drag moves the grid by this part of the finger's overshoot.
    static constexpr float RUBBER = 0.3f;
    // The grid flies on at this many times the finger's speed at release.
    static constexpr float FLING_BOOST = 1.5f;
    // Each colour group of four rows is set apart by this part of a row.
    static constexpr float GROUP_GAP = 0.35f;

    // Where a drag puts the grid when the finger asks for `wanted`.
    static float Drag(float wanted, float top, float bottom);
    // The speed the grid glides on with after a release at `fingerSpeed`: boosted,
    // capped at `maxSpeed` either way, and nothing below `minSpeed`.
    static float Fling(float fingerSpeed, float maxSpeed, float minSpeed);
    // The glide `dt` later, slowed by `decel` (units per second squared) toward zero
    // and stopping there.
    static float Decelerate(float speed, float decel, float dt);
    // The position that brings the row of challenge `first` into view (three a row, 200
    // apart, a block gap every four rows), for a grid resting at `top`.
    static float Opening(int first, float top, float rowPitch);
    // The largest position: the grid of `rows` rows under the daily strip's room
    // (`dailyRoom`, negative as the strip takes it) seen through a window `window` high.
    static float Bottom(int rows, float rowPitch, float window, float dailyRoom);
};

}  // namespace stackora
