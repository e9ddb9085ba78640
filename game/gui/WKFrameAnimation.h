#pragma once
// A flip-book: the sprite of its object shows `frames` one after another, `frameTime`
// seconds each, from `startFrame` to `stopFrame`, then starts again (`loop`) or stays
// on the last picture and pauses. At most one picture advances per frame. Runs every
// frame while its object is active, on the frame's time.
//
// Callers keep startFrame <= currentFrame <= stopFrame < frames.size(); a picture
// index outside the frames is logged and pauses the animation.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class SpriteRenderer;

class WKFrameAnimation : public Component {
public:
    void Start() override;
    void Update(float dt) override;

    // The range that is played; the current picture stays.
    void SetFramesIntervals(int start_frame, int stop_frame);
    // Shows `frame` and plays on to the last picture.
    void GotoAndPlay(int frame);
    // Shows `frame` and plays on to `stop_frame`.
    void GotoAndPlay(int frame, int stop_frame);
    void GotoAndStop(int frame);
    void Stop();
    // Plays on from where it is (the time towards the next picture is kept).
    void Play();

    std::vector<std::string> frames;  // picture names, e.g. "scene/sparrow_01"
    float frameTime = 0;  // set by the scene
    bool loop = false;
    bool paused = false;
    int currentFrame = 0;
    Ref<SpriteRenderer> currentSprite;
    float liveTime = 0;
    int startFrame = 0;
    int stopFrame = 0;

private:
    void NextFrame();
    void SetFrame();
    int LastFrame() const { return static_cast<int>(frames.size()) - 1; }
};

}  // namespace stackora
