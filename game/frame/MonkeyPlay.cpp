/*
 * Plays by itself through a queue of small steps, one taken per frame. When the queue is empty, a
 * weighted random draw picks a gesture and appends its steps, followed by a random number of empty
 * ones as a pause. The steps inject touches, keys and focus changes into the input. Targets and
 * positions are chosen when the gesture is planned, not when its steps run, and the draws come
 * from one seeded generator, so the number and order of draws decide the whole session.
 */
#include "game/frame/MonkeyPlay.h"

#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/overlay/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/services/DesktopRewardedVideo.h"
#include "engine/services/DesktopStore.h"
#include "engine/services/PurchaseDialogStandIn.h"
#include "engine/services/RewardedVideoStandIn.h"
#include "engine/services/Services.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/TouchInjection.h"
#include "game/frame/WKStateManager.h"

namespace stackora {

namespace {

// Relative weights of the gestures; presses lead from screen to screen.
enum Gesture { PRESS, TAP, DRAG, FLICK, BACK, FOCUS, FULLSCREEN, GESTURE_COUNT };
// In the order of the enum, which indexes this table. They add up to 100, so each reads as a
// percentage. A new gesture needs a weight here and a case in PlanGesture.
constexpr int WEIGHTS[GESTURE_COUNT] = {40, 24, 18, 8, 5, 3, 2};

// The quit dialog's "yes" would end the session: there the monkey only presses the
// dialog's other buttons, since a tap or a drag anywhere might land on "yes".
constexpr const char* QUIT_DIALOG = "QuitState";
bool EndsTheGame(const std::string& state, const std::string& object) { return state == QUIT_DIALOG && object == "yes"; }

}  // namespace

// Planning and the first step of the new plan happen in the same frame. An entry without a
// function is taken off the queue like any other but does nothing, which is how pauses pass.
void MonkeyPlay::Update(float) {
    ++frame_;
    NoteTopState();
    if (plan_.empty()) PlanGesture();
    if (plan_.empty()) return;  // nothing to press here, and no pause drawn
    // The step is moved out before it runs, so the queue no longer holds it while it injects its
    // input.
    FrameStep step = std::move(plan_.front());
    plan_.pop_front();
    if (step) step();
}

void MonkeyPlay::NoteTopState() {
    std::string top = TopStateClassName();
    // insert reports whether the name was new, so one call both records the screen and keeps it
    // from being logged twice.
    if (top.empty() || !reached_.insert(top).second) return;
    Log::Info("monkey: frame " + std::to_string(frame_) + ": reached " + top);
}

Vec2 MonkeyPlay::RandomPixel() {
    const Renderer& renderer = Engine::Current().GetRenderer();
    // The largest coordinate is the size less 1, the last pixel of the window. Braced values are
    // evaluated left to right, so x is drawn before y on every compiler and a seed keeps its
    // meaning.
    return {random_.Range(0.0f, float(renderer.PixelWidth() - 1)), random_.Range(0.0f, float(renderer.PixelHeight() - 1))};
}

void MonkeyPlay::PlanGesture() {
    // Tested ahead of the overlay and the weighted draw, since those can lead to taps at random
    // places.
    if (TopStateClassName() == QUIT_DIALOG) PlanPress();
    else if (Engine::Current().GetOverlay().IsShowing() && random_.Value() < 0.5f) PlanOverlayTap();
    else {
        int total = 0;
        for (int w : WEIGHTS) total += w;
        // The pick walks down the weights until it falls inside one. A pick of 70 loses 40 for
        // PRESS and 24 for TAP, and the 6 left is below 18, so the gesture is DRAG.
        int pick = random_.Range(0, total - 1);
        int gesture = 0;
        while (pick >= WEIGHTS[gesture]) pick -= WEIGHTS[gesture++];
        const Renderer& renderer = Engine::Current().GetRenderer();
        float width = float(renderer.PixelWidth());
        switch (gesture) {
            case PRESS: PlanPress(); break;
            case TAP: PlanTap(RandomPixel()); break;
            case DRAG: {
                // Mostly sideways, as aiming is; the game's drags are horizontal.
                Vec2 from = RandomPixel();
                Vec2 to = random_.Value() < 0.7f ? Vec2{random_.Range(0.0f, width - 1), from.y} : RandomPixel();
                PlanDrag(from, to, random_.Range(3, 40));
                break;
            }
            // The same path as a drag but over 1 to 3 moves, so the finger crosses the distance
            // much faster.
            case FLICK: PlanDrag(RandomPixel(), RandomPixel(), random_.Range(1, 3)); break;
            case BACK: PlanKey(Key::Escape); break;
            case FOCUS: PlanFocusLoss(); break;
            case FULLSCREEN:
                if (inWindow) PlanKey(Key::F11);
                break;
        }
    }
    // Added even when the gesture planned nothing. It may draw zero frames, so the queue can still
    // be empty afterwards, which Update allows for.
    PlanPause();
}

void MonkeyPlay::PlanPress() {
    WKStateManager* manager = WKStateManager::GetInstance();
    WKGameState* top = manager ? manager->GetTopState() : nullptr;
    // Leaving without a plan is fine here and below: the turn is then just the pause.
    if (!top || top->allButtonsDisabled) return;
    std::string state = TopStateClassName();
    std::vector<GuiObjectInfo> pressable;
    for (GuiObjectInfo& info : TopStateGui())
        if (info.visible && info.enabled && info.inputEnabled && !EndsTheGame(state, info.name))
            pressable.push_back(std::move(info));
    if (pressable.empty()) return;
    const GuiObjectInfo& chosen = pressable[random_.Range(0, int(pressable.size()) - 1)];
    // Inside its hit box, not always at its centre.
    Vec2 at = chosen.centre;
    if (chosen.hitBox && random_.Value() < 0.5f) {
        const Rect& box = *chosen.hitBox;
        // The hit box is already in window pixels, as injected touches are, so the point needs no
        // conversion.
        at = {random_.Range(box.xMin, box.xMax), random_.Range(box.yMin, box.yMax)};
    }
    PlanTap(at);
}

void MonkeyPlay::PlanOverlayTap() {
    Services& services = Engine::Current().GetServices();
    std::vector<Vec2> buttons;
    if (auto* video = dynamic_cast<DesktopRewardedVideo*>(services.rewardedVideo.get()))
        if (RewardedVideoStandIn* standIn = video->StandIn()) buttons.push_back(standIn->CloseButtonPosition());
    if (auto* store = dynamic_cast<DesktopStore*>(services.store.get()))
        if (PurchaseDialogStandIn* dialog = store->Dialog()) {
            buttons.push_back(dialog->BuyButtonPosition());
            buttons.push_back(dialog->CancelButtonPosition());
        }
    // With no known button the tap lands anywhere. Button positions are in virtual screen units,
    // unlike RandomPixel, so they are converted first.
    if (buttons.empty()) PlanTap(RandomPixel());
    else PlanTap(VirtualToWindowPixel(buttons[random_.Range(0, int(buttons.size()) - 1)]));
}

// Down and up are separate entries, so the game gets a frame between them. The pixel is captured
// by value because the steps run after this call has returned.
void MonkeyPlay::PlanTap(Vec2 pixel) {
    plan_.push_back([pixel] { InjectTouch(TouchPhase::Down, FINGER, pixel); });
    plan_.push_back([pixel] { InjectTouch(TouchPhase::Up, FINGER, pixel); });
}

void MonkeyPlay::PlanDrag(Vec2 from, Vec2 to, int frames) {
    plan_.push_back([from] { InjectTouch(TouchPhase::Down, FINGER, from); });
    for (int i = 1; i <= frames; ++i) {
        // The last move has i equal to frames and so ends at the target: from 0 to 100 over 4
        // frames gives 25, 50, 75, 100. The finger then lifts from there one frame later.
        Vec2 at = from + (to - from) * (float(i) / float(frames));
        plan_.push_back([at] { InjectTouch(TouchPhase::Move, FINGER, at); });
    }
    plan_.push_back([to] { InjectTouch(TouchPhase::Up, FINGER, to); });
}

void MonkeyPlay::PlanKey(Key key) {
    plan_.push_back([key] { Engine::Current().GetInput().InjectKey(key, true); });
    plan_.push_back([key] { Engine::Current().GetInput().InjectKey(key, false); });
}

void MonkeyPlay::PlanFocusLoss() {
    plan_.push_back([] { Engine::Current().GetInput().InjectFocus(false); });
    // Empty entries hold the window unfocused for 1 to 30 frames before focus comes back.
    for (int i = random_.Range(1, 30); i > 0; --i) plan_.emplace_back();
    plan_.push_back([] { Engine::Current().GetInput().InjectFocus(true); });
}

void MonkeyPlay::PlanPause() {
    // Mostly short, so screens are left before they settle; sometimes long enough for a
    // shape to land, a video's countdown to end or a screen's timer to fire.
    int frames = random_.Value() < 0.12f ? random_.Range(60, 420) : random_.Range(0, 25);
    for (int i = 0; i < frames; ++i) plan_.emplace_back();
}

// The set keeps the names sorted, so this list is alphabetical and not in the order the screens
// were reached.
void MonkeyPlay::OnDestroy() {
    std::string names;
    for (const std::string& name : reached_) names += (names.empty() ? "" : ", ") + name;
    Log::Info("monkey: " + std::to_string(frame_) + " frames, " + std::to_string(reached_.size()) +
              " screens reached: " + names);
}

}  // namespace stackora
