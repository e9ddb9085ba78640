/*
 * Runs two countdowns in Update: `timeToAnim` replays the perched pictures, and `takeOffIn`,
 * started by FlyAway, switches to flight. `waiting` separates the two phases and is not set back,
 * so after take-off each frame only moves the sparrow.
 */
#include "game/scene/SparrowController.h"

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/WKFrameAnimation.h"

namespace stackora {

STACKORA_COMPONENT(SparrowController, Component, FIELD(velocity));

void SparrowController::Start() {
    timeToAnim = Random::Global().Range(3.0f, 5.0f);
    frameAnimation = Object().GetComponent<WKFrameAnimation>();
    PlayPerched();
}

void SparrowController::PlayPerched() {
    if (WKFrameAnimation* animation = frameAnimation.Get()) {
        animation->loop = false;
        animation->SetFramesIntervals(0, LAST_PERCHED_FRAME);
        animation->GotoAndPlay(0, LAST_PERCHED_FRAME);
    }
}

void SparrowController::Update(float dt) {
    // Zero counts as pending, so a draw of exactly 0 still takes off on the next frame. Once below
    // zero it stays there, so TakeOff runs once, and the move begins in that same frame.
    if (takeOffIn >= 0) {
        takeOffIn -= dt;
        if (takeOffIn < 0) TakeOff();
    }
    if (!waiting) {
        Transform& t = GetTransform();
        t.SetLocalPosition(t.GetLocalPosition() + velocity * dt);
        return;
    }
    timeToAnim -= dt;
    if (timeToAnim < 0) {
        PlayPerched();
        timeToAnim = Random::Global().Range(3.0f, 5.0f);
    }
}

void SparrowController::FlyAway() {
    // `activated` stays set, so later calls cannot draw a new delay or restart the flight.
    if (activated) return;
    activated = true;
    takeOffIn = Random::Global().Range(0.0f, LONGEST_TAKE_OFF_DELAY);
}

void SparrowController::TakeOff() {
    waiting = false;
    if (WKFrameAnimation* animation = frameAnimation.Get()) {
        animation->loop = true;
        animation->SetFramesIntervals(FIRST_FLYING_FRAME, LAST_FLYING_FRAME);
        animation->GotoAndPlay(FIRST_FLYING_FRAME, LAST_FLYING_FRAME);
    }
}

}  // namespace stackora
