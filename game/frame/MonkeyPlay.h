#pragma once
// --monkey SEED: random play across every screen, to shake out crashes and lost data.
// Each gesture is one of: a press of a random GUI object the top screen offers (the
// way between screens, and the switches such as night mode and sound), a tap, a slow
// drag or a flick at random places, the back key, or the window losing its focus for
// a moment (the game saves then); in a window, sometimes F11 too. While the overlay
// shows the video or the purchase sheet, its buttons are favoured. A random pause
// follows each gesture, now and then a long one so shapes land and screens time out.
// The quit dialog's "yes" is never touched: the session lasts until --frames.
//
// The same seed gives the same gestures, so a headless run with a seed repeats exactly.
// Each screen's class is logged the first time it is on top ("monkey: frame N:
// reached NAME"), and all of them once more when the run ends.

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace stackora {

class MonkeyPlay : public Component {
public:
    static constexpr int64_t FINGER = 1;

    // After the game's own updates, as the script runner, so a gesture sees this frame done.
    int ExecutionOrder() const override { return 1000; }
    void Update(float dt) override;
    void OnDestroy() override;

    void SetSeed(uint64_t seed) { random_.Seed(seed); }
    bool inWindow = false;  // F11 is one of the gestures

    // The screens that have been on top so far, by class name.
    const std::set<std::string>& Reached() const { return reached_; }

private:
    using FrameStep = std::function<void()>;
    void NoteTopState();
    void PlanGesture();
    void PlanPress();
    void PlanOverlayTap();
    void PlanTap(Vec2 pixel);
    void PlanDrag(Vec2 from, Vec2 to, int frames);
    void PlanKey(Key key);
    void PlanFocusLoss();
    void PlanPause();
    Vec2 RandomPixel();

    Random random_;
    std::deque<FrameStep> plan_;  // one entry per frame; an empty one lets the frame pass
    std::set<std::string> reached_;
    long long frame_ = 0;
};

}  // namespace stackora
