#include "game/frame/KeyControls.h"

#include <algorithm>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/overlay/Overlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/frame/KeyFocus.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/gui/WKGuiObject.h"
#include "game/gameplay/PlayState.h"
#include "game/menus/TutorialAnimationState.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(KeyControls, Component);

namespace {

// Where the keys' finger rests in a run: below the middle (where a touch also ends the
// first run's tutorial) and clear of the play screen's buttons.
constexpr Vec2 FINGER_REST{0, -150};
constexpr float WALL_X = 485;

Vec2 ToInputPixels(Vec2 v) {
    Renderer& renderer = Engine::Current().GetRenderer();
    float w = static_cast<float>(renderer.PixelWidth());
    float h = static_cast<float>(renderer.PixelHeight());
    return {(v.x + 500) * w / 1000, (v.y + WKConstants::SCREEN_HEIGHT / 2) * h / WKConstants::SCREEN_HEIGHT};
}

// The window-pixel point (top-left origin) in the virtual screen.
Vec2 FromWindowPixels(Vec2 p) {
    Renderer& renderer = Engine::Current().GetRenderer();
    Vec2 inputPixels{p.x, static_cast<float>(renderer.PixelHeight()) - p.y};
    return WKStateManager::ToVirtualScreen(inputPixels, renderer.PixelWidth(), renderer.PixelHeight());
}

bool Focusable(const GuiObjectInfo& info) { return info.visible && info.enabled && info.inputEnabled && info.hitBox; }

// A button the focus may go to: a usable one, or one a list has scrolled away (the list
// brings it back into view).
bool FocusTarget(const GuiObjectInfo& info) {
    return Focusable(info) || (info.scrolledAway && info.enabled && info.inputEnabled && info.hitBox);
}

WKGuiObject* FindGui(WKGameState& state, const std::string& name) {
    for (const auto& ref : state.gui)
        if (WKGuiObject* gui = ref.Get(); gui && gui->Object().Name() == name) return gui;
    return nullptr;
}

}  // namespace

void KeyControls::Awake() { g_instance = this; }

void KeyControls::OnDestroy() {
    ring_.Hide();
    if (g_instance == this) g_instance = nullptr;
}

void KeyControls::Update(float dt) {
    time_ += dt;
    Engine& engine = Engine::Current();
    Input& input = engine.GetInput();
    // A press the keys did not make is the mouse's or a finger's: the ring goes.
    if (input.GetMouseButtonDown()) {
        if (ownPressPending_) ownPressPending_ = false;
        else keysInUse_ = false;
    }
    // The controller's back buttons are the back key, wherever the back key goes.
    if (input.GetPadButtonDown(PadButton::East) || input.GetPadButtonDown(PadButton::Back)) {
        input.InjectKey(Key::Escape, true);
        input.InjectKey(Key::Escape, false);
    }

    WKStateManager* manager = WKStateManager::GetInstance();
    WKGameState* top = manager ? manager->GetTopState() : nullptr;
    if (top != lastTop_.Get()) {
        focused_.clear();
        lastTop_ = Ref<WKGameState>(top);
    }
    // While the overlay shows something, nothing under it takes a touch.
    if (!top || engine.GetOverlay().IsShowing()) {
        ReleaseFinger();
        ring_.Hide();
        return;
    }
    bool aiming = top == PlayState::GetInstance() || dynamic_cast<TutorialAnimationState*>(top);
    Navigate(input, *top, aiming, dt);
    bool select = input.GetKeyDown(Key::Return) || input.GetPadButtonDown(PadButton::Start) ||
                  (!aiming && (input.GetKeyDown(Key::Space) || input.GetPadButtonDown(PadButton::South)));
    if (select) Select(*top);
    if (aiming) Aim(input, dt);
    else ReleaseFinger();
    ShowRing();
}

void KeyControls::Navigate(Input& input, WKGameState& top, bool aiming, float dt) {
    bool shift = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
    std::optional<FocusMove> move;
    if (input.GetKeyDown(Key::Tab)) move = shift ? FocusMove::Previous : FocusMove::Next;
    // In a run the stick aims; its steps are followed all the same, so a stick still held
    // when the run ends does not step at once on the next screen.
    std::optional<FocusMove> stickStep = stickSteps_.Update(input.PadStickX(), input.PadStickY(), dt);
    if (!aiming) {
        if (stickStep) move = stickStep;
        if (input.GetKeyDown(Key::Left) || input.GetPadButtonDown(PadButton::DpadLeft)) move = FocusMove::Left;
        if (input.GetKeyDown(Key::Right) || input.GetPadButtonDown(PadButton::DpadRight)) move = FocusMove::Right;
        if (input.GetKeyDown(Key::Up) || input.GetPadButtonDown(PadButton::DpadUp)) move = FocusMove::Up;
        if (input.GetKeyDown(Key::Down) || input.GetPadButtonDown(PadButton::DpadDown)) move = FocusMove::Down;
    }
    if (!move || top.allButtonsDisabled) return;
    keysInUse_ = true;
    std::vector<GuiObjectInfo> gui = TopStateGui();
    std::vector<Rect> boxes;
    std::vector<std::string> names;
    std::optional<size_t> current;
    for (const GuiObjectInfo& info : gui) {
        if (!FocusTarget(info)) continue;
        if (info.name == focused_) current = boxes.size();
        boxes.push_back(*info.hitBox);
        names.push_back(info.name);
    }
    Renderer& renderer = Engine::Current().GetRenderer();
    Vec2 middle{renderer.PixelWidth() * 0.5f, renderer.PixelHeight() * 0.5f};
    std::optional<size_t> next = MoveFocus(boxes, current, *move, middle);
    if (!next) return;
    focused_ = names[*next];
    if (WKGuiObject* object = FindGui(top, focused_)) top.RevealFocused(*object);
}

void KeyControls::Select(WKGameState& top) {
    if (!focused_.empty() && !top.allButtonsDisabled) {
        for (const GuiObjectInfo& info : TopStateGui()) {
            if (info.name != focused_ || !Focusable(info)) continue;
            Tap(FromWindowPixels(info.hitBox->Center()));
            return;
        }
    }
    if (std::optional<Vec2> point = top.GoOnPoint()) Tap(*point);
}

void KeyControls::Aim(Input& input, float dt) {
    PlayState* play = PlayState::GetInstance();
    if (!play) return;
    float axis = 0;
    if (input.GetKey(Key::Left) || input.GetPadButton(PadButton::DpadLeft)) axis -= 1;
    if (input.GetKey(Key::Right) || input.GetPadButton(PadButton::DpadRight)) axis += 1;
    axis = std::clamp(axis + input.PadStickX(), -1.0f, 1.0f);
    bool drop = input.GetKeyDown(Key::Space) || input.GetKeyDown(Key::Down) || input.GetPadButtonDown(PadButton::South);

    // A finger that picked nothing up (the tutorial still holding touches, a cancelled
    // drag, a lost run) lifts, so the next aim starts a fresh touch. The game sees it
    // down one frame after it was put there.
    if (fingerDown_ && ++fingerFrames_ >= 2 && !play->currentShape) ReleaseFinger();
    bool shapeInHand = play->spawnedShape || dynamic_cast<TutorialAnimationState*>(WKStateManager::GetInstance()->GetTopState());
    if (!fingerDown_ && axis != 0 && shapeInHand) {
        // Down this frame, moving from the next: the game reads a frame's last position
        // as where its touch went down.
        aimOffset_ = 0;
        FingerDown(FINGER_REST);
    } else if (fingerDown_ && axis != 0) {
        aimOffset_ += axis * AIM_SPEED * dt;
        // The edges are the dragged shape's, known once the game picked it up.
        if (play->currentShape)
            aimOffset_ = std::clamp(aimOffset_, -WALL_X - play->leftEdge, WALL_X - play->rightEdge);
        FingerMove(FINGER_REST + Vec2{aimOffset_, 0});
    }
    if (drop) {
        if (fingerDown_) ReleaseFinger();
        else if (shapeInHand) Tap(FINGER_REST);  // straight down from where it waits
    }
}

void KeyControls::ShowRing() {
    WKStateManager* manager = WKStateManager::GetInstance();
    Camera* camera = manager ? manager->camera2D.Get() : nullptr;
    if (!keysInUse_ || focused_.empty() || !camera) {
        ring_.Hide();
        return;
    }
    for (const GuiObjectInfo& info : TopStateGui()) {
        if (info.name != focused_ || !FocusTarget(info)) continue;
        Vec2 a = camera->PixelToWorld({info.hitBox->xMin, info.hitBox->yMin});
        Vec2 b = camera->PixelToWorld({info.hitBox->xMax, info.hitBox->yMax});
        Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        ring_.Show(GetScene(), box, info.depth, GameData::GetInstance().IsNightMode(), time_);
        return;
    }
    // The focused button went (hidden, disabled): the focus goes with it.
    focused_.clear();
    ring_.Hide();
}

void KeyControls::FingerDown(Vec2 pos) {
    Engine::Current().GetInput().InjectTouchDown(FINGER_ID, ToInputPixels(pos));
    ownPressPending_ = true;
    fingerDown_ = true;
    fingerFrames_ = 0;
}

void KeyControls::FingerMove(Vec2 pos) { Engine::Current().GetInput().InjectTouchMove(FINGER_ID, ToInputPixels(pos)); }

void KeyControls::FingerUp(Vec2 pos) {
    Engine::Current().GetInput().InjectTouchUp(FINGER_ID, ToInputPixels(pos));
    fingerDown_ = false;
}

void KeyControls::Tap(Vec2 pos) {
    ReleaseFinger();
    FingerDown(pos);
    FingerUp(pos);
}

void KeyControls::ReleaseFinger() {
    if (fingerDown_) FingerUp(FINGER_REST + Vec2{aimOffset_, 0});
}

}  // namespace stackora
