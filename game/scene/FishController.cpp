/*
 * Moves the fish from `from` to `to` by the share of `moveTime` that has passed, then makes the
 * goal reached the start of the next leg. Start sets up the first leg, whose length is not
 * checked; InitNewMovingGoal sets up the later ones.
 */
#include "game/scene/FishController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/frame/WKConstants.h"

namespace stackora {

STACKORA_COMPONENT(FishController, Component);

namespace {
// Enough draws that a leg in range is all but certain; the last draw is kept otherwise.
constexpr int MAX_DRAWS = 1000;
}  // namespace

void FishController::Start() {
    from = {200, -710, 0};
    to = RandomPos();
    GetTransform().SetLocalPosition(from);
    // Time follows from length, which keeps the speed constant: 300 units take 1.8 s.
    moveTime = Vec3::Distance(to, from) * SECONDS_PER_UNIT;
    InitOrientation();
}

Vec3 FishController::RandomPos() {
    Random& rng = Random::Global();
    float x = rng.Range(-500.0f, 500.0f);
    float y = rng.Range(-WKConstants::SCREEN_HEIGHT * 0.5f + 30, -650.0f);
    return {x, y, WKConstants::FISH_Z};
}

void FishController::InitOrientation() {
    Transform& t = GetTransform();
    t.SetLocalRotation(std::atan2(to.y - from.y, to.x - from.x) * 180 / 3.14159265f);
    // Heading left turns the picture by more than 90 degrees and would leave it belly up;
    // mirroring y rights it. Straight left is 180 degrees with y scale -1.
    t.SetLocalScale({1, from.x > to.x ? -1.0f : 1.0f, 1});
}

void FishController::Update(float dt) {
    if (paused) return;
    liveTime += dt;
    // The cap keeps a long frame from carrying the fish past its goal, and the test avoids
    // dividing by zero.
    float share = moveTime > 0 ? std::min(1.0f, liveTime / moveTime) : 1;
    GetTransform().SetLocalPosition(from + (to - from) * share);
    if (liveTime >= moveTime) InitNewMovingGoal();
}

void FishController::InitNewMovingGoal() {
    liveTime = 0;
    // Must come before the draws, since each new goal is measured from here.
    from = to;
    float distance = 0;
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        to = RandomPos();
        distance = Vec3::Distance(to, from);
        if (distance >= SHORTEST_LEG && distance <= LONGEST_LEG) break;
    }
    moveTime = distance * SECONDS_PER_UNIT;
    InitOrientation();
}

}  // namespace stackora
