#pragma once
// The options screen, over the main menu: the sound and vibration switches and a way to
// replay the tutorial. A touch anywhere outside its controls closes it and turns the
// menu's gear button back; the back key closes it without turning the gear.

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class SceneObject;
class WKButtonSound;
class WKButtonVibration;

class OptionsState : public WKGameState {
public:
    // Binds the switches and the tutorial control (the object named "tutorial").
    void Init() override;
    // The switches flip their settings themselves; these are for debug builds.
    void OnSoundTouch();
    void OnVibrationTouch();
    // Sets the tutorial flag and replays it in a new run, through the transition.
    void OnTutorialTouch();
    // Closes the screen, once.
    void OnBackTouch();
    void OnAndroidBackTouch() override { OnBackTouch(); }
    // Controls first; any other touch closes the screen and turns the gear back.
    bool OnMouseDown(Vec2 pos) override;

    Ref<WKButtonSound> buttonSound;
    Ref<WKButtonVibration> buttonVibration;
    bool hidding = false;

    // The main menu's gear button (the menu's scene tree owns it), or null while there is
    // no menu; asked each time the gear turns back, never kept. Set by the main menu when
    // it is built; it stays for the whole program.
    static inline std::function<SceneObject*()> menuOptionsButton;
    // The class of the transition that starts a new run for the tutorial (it shades the
    // screen, rebuilds the stack and runs the new play state).
    static inline std::string replayTutorialTransition = "OptionsToPlayStateTransitionState";

private:
    void TurnGearBack();
};

}  // namespace stackora
