/*
 * Steps a sprite through a list of picture names. Update gathers time and calls NextFrame, which
 * picks the next index; SetFrame checks that index and hands the picture to the sprite. The Goto
 * methods set the index themselves and use the same SetFrame.
 */
#include "game/gui/WKFrameAnimation.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKFrameAnimation, Component, FIELD(frames), FIELD(frameTime), FIELD(loop), FIELD(paused),
                   FIELD(currentFrame), FIELD(liveTime), FIELD(startFrame), FIELD(stopFrame));

void WKFrameAnimation::Start() {
    currentSprite = Ref<SpriteRenderer>(Object().GetComponent<SpriteRenderer>());
    if (!currentSprite) Log::Error("frame animation on " + Object().Path() + " has no sprite to show its pictures");
    stopFrame = LastFrame();
    SetFrame();
}

void WKFrameAnimation::Update(float dt) {
    if (paused) return;
    liveTime += dt;
    if (liveTime < frameTime) return;
    // The remainder is kept, so uneven frame times do not slow the animation: with frameTime 0.1,
    // a liveTime of 0.09 plus a dt of 0.03 makes 0.12, which advances one picture and leaves 0.02.
    liveTime -= frameTime;
    NextFrame();
}

void WKFrameAnimation::NextFrame() {
    // The end is found by equality, which is why currentFrame must not start beyond stopFrame.
    if (currentFrame != stopFrame) {
        ++currentFrame;
    } else if (loop) {
        currentFrame = startFrame;
    } else {
        paused = true;
        liveTime = 0;
    }
    SetFrame();
}

void WKFrameAnimation::SetFrame() {
    // With an empty list LastFrame() is -1, so even index 0 is refused before frames is read.
    if (currentFrame < 0 || currentFrame > LastFrame()) {
        Log::Error("frame animation on " + Object().Path() + ": no picture " + std::to_string(currentFrame) + " of " +
                   std::to_string(frames.size()) + "; paused");
        paused = true;
        return;
    }
    // Asked before its first active frame (a caller's GotoAndPlay), it finds the sprite itself.
    if (!currentSprite) currentSprite = Ref<SpriteRenderer>(Object().GetComponent<SpriteRenderer>());
    if (SpriteRenderer* sprite = currentSprite.Get()) sprite->SetPicture(frames[currentFrame]);
}

void WKFrameAnimation::SetFramesIntervals(int start_frame, int stop_frame) {
    startFrame = start_frame;
    stopFrame = stop_frame;
}

void WKFrameAnimation::GotoAndPlay(int frame) { GotoAndPlay(frame, LastFrame()); }

void WKFrameAnimation::GotoAndPlay(int frame, int stop_frame) {
    stopFrame = stop_frame;
    currentFrame = frame;
    paused = false;
    SetFrame();
}

void WKFrameAnimation::GotoAndStop(int frame) {
    currentFrame = frame;
    SetFrame();
    paused = true;
    liveTime = 0;
}

void WKFrameAnimation::Stop() {
    paused = true;
    liveTime = 0;
}

void WKFrameAnimation::Play() { paused = false; }

}  // namespace stackora
