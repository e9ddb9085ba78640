/*
 * Computes list positions and glide speeds as pure functions, with no state kept between calls.
 */
#include "game/progression/ChallengeListScroll.h"

#include <algorithm>
#include <cmath>

namespace stackora {

namespace {
// A group gap every four rows: on average a quarter of one a row.
constexpr float GAP_PER_ROW = ChallengeListScroll::GROUP_GAP * 0.25f;
constexpr float FIRST_ROW_MARGIN = 100;
}  // namespace

// With top at 0, a wanted position of -100 gives -30.
float ChallengeListScroll::Drag(float wanted, float top, float bottom) {
    if (wanted < top) return top + (wanted - top) * RUBBER;
    if (wanted > bottom) return bottom + (wanted - bottom) * RUBBER;
    return wanted;
}

float ChallengeListScroll::Fling(float fingerSpeed, float maxSpeed, float minSpeed) {
    float speed = std::clamp(fingerSpeed * FLING_BOOST, -maxSpeed, maxSpeed);
    return std::abs(speed) < minSpeed ? 0 : speed;
}

float ChallengeListScroll::Decelerate(float speed, float decel, float dt) {
    // Zero needs its own exit: copysign would still take a direction from it and set a resting
    // grid moving.
    if (speed == 0) return 0;
    float slower = speed - std::copysign(decel * dt, speed);
    // A change of sign means the step went past zero, so the glide ends there instead of
    // reversing.
    return (slower > 0) == (speed > 0) ? slower : 0;
}

// Integer division finds the row: challenge 13 is in row 4, so with a pitch of 200 the result is
// top + 800 + 70 for the gaps + 100 margin.
float ChallengeListScroll::Opening(int first, float top, float rowPitch) {
    float rows = rowPitch * static_cast<float>(first / 3);
    float y = top + rows + rows * GAP_PER_ROW + FIRST_ROW_MARGIN;
    // The first row needs no margin above it.
    return first > 2 ? y : y - FIRST_ROW_MARGIN;
}

float ChallengeListScroll::Bottom(int rows, float rowPitch, float window, float dailyRoom) {
    float height = rowPitch * static_cast<float>(rows);
    // A negative dailyRoom is subtracted, so it lengthens the scroll.
    return height + height * GAP_PER_ROW - window - dailyRoom;
}

}  // namespace stackora
