#pragma once
// Playing without a mouse: the keyboard and game controllers act as a finger would.
//
// In a run (the play state on top, or the first run's tutorial over it) Left and Right,
// the D-pad and the left stick aim: they pick up the shape in the hand and drag it
// sideways, never past the walls; Space, Down and the controller's south button drop
// it. On every screen the arrows, the D-pad, the left stick and Tab (Shift-Tab back) move
// a focus between the top screen's buttons (in a run only Tab does), drawn as a ring once
// keys are used and hidden again by the mouse or a touch; a scrolling list glides to
// show the focused button whole. Enter, Space, the south and the
// start button press the focused button as a tap on it would, or, with no focus, tap
// where the screen means "go on" (the menu's play area, "tap to restart"). The
// controller's east and back buttons are the back key, Escape.

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/frame/StickSteps.h"
#include "game/gui/FocusRing.h"

namespace stackora {

class Input;
class WKGameState;
struct GuiObjectInfo;

class KeyControls : public Component {
public:
    static KeyControls* GetInstance() { return g_instance; }

    // Before the state manager; what it injects reaches the screens at the next frame, as a finger's events do.
    int ExecutionOrder() const override { return -1001; }
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

    // The scene object name of the focused button of the top screen; empty without one.
    const std::string& FocusedName() const { return focused_; }
    bool RingShowing() const { return ring_.IsShowing(); }
    const FocusRing& Ring() const { return ring_; }

    // How fast full deflection moves the aimed shape, in virtual units a second.
    static constexpr float AIM_SPEED = 800;
    // The touch id of the keys' finger, which no touch screen hands out.
    static constexpr long long FINGER_ID = 0x4B4559;

private:
    void Navigate(Input& input, WKGameState& top, bool aiming, float dt);
    void Select(WKGameState& top);
    void Aim(Input& input, float dt);
    void ShowRing();
    // Taps and the aiming finger, in virtual screen units, applied at the next frame.
    void FingerDown(Vec2 pos);
    void FingerMove(Vec2 pos);
    void FingerUp(Vec2 pos);
    void Tap(Vec2 pos);
    void ReleaseFinger();

    std::string focused_;
    bool keysInUse_ = false;
    bool ownPressPending_ = false;
    bool fingerDown_ = false;
    int fingerFrames_ = 0;  // updates since the finger went down
    float aimOffset_ = 0;
    Ref<WKGameState> lastTop_;
    FocusRing ring_;
    StickSteps stickSteps_;
    float time_ = 0;

    static inline KeyControls* g_instance = nullptr;
};

}  // namespace stackora
