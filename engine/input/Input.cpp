/*
 * Turns SDL's window events and injected events into the input state that a frame's queries read.
 * BeginFrame starts a frame: it clears the one-frame downs, ups and moves, then applies the polled
 * events and after them the injected ones, so queries belong after it. Both sources go through
 * Apply, which makes injected input behave like the real thing. Held keys, buttons, touches and
 * stick values carry over from frame to frame. Positions are in screen coordinates with y growing
 * upwards, while focus and quit events are passed on to the platform.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.h"

namespace stackora {

namespace {
// Which of the left stick's axes a PadStick event moves.
constexpr int32_t STICK_X = 0, STICK_Y = 1;
bool ContainsKey(const std::vector<int32_t>& keys, int32_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A down for a key already held is ignored, so one press gives one down edge. A key pressed and
// released within a frame ends up in both the down and the up list but no longer in held, so a
// quick tap is still seen.
void Press(std::vector<int32_t>& held, std::vector<int32_t>& down, int32_t key) {
    if (ContainsKey(held, key)) return;
    held.push_back(key);
    down.push_back(key);
}

// The up is recorded even if the key was not held.
void Release(std::vector<int32_t>& held, std::vector<int32_t>& up, int32_t key) {
    held.erase(std::remove(held.begin(), held.end(), key), held.end());
    up.push_back(key);
}
}  // namespace

Input::Input(Platform& platform) : platform_(platform) {}

Input::~Input() {
    // Controllers opened here close with their subsystem.
    if (controllersOpened_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Input::OpenControllers() {
    // Only a window's program reads controllers; those connected now are announced as
    // added devices on the first poll, later ones when they are plugged in.
    controllersOpened_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void Input::SetScreenSize(int width, int height) {
    // A size of 0 or less becomes 1. The height is also what window positions are flipped against,
    // so it has to match the current screen before events are polled.
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

void Input::BeginFrame(bool pollWindow) {
    buttonDown_ = buttonUp_ = moved_ = false;
    keysDown_.clear();
    keysUp_.clear();
    padDown_.clear();
    padUp_.clear();
    if (pollWindow) {
        // Opened before polling, so the added-device events this queues are read in the same
        // frame. After a failed open the flag stays false and the next polling frame tries again.
        if (!controllersOpened_) OpenControllers();
        PollWindowEvents();
    }
    while (!injected_.empty()) {
        // Copied out, because pop_front destroys the element.
        Event e = injected_.front();
        injected_.pop_front();
        Apply(e);
    }
}

void Input::SetPointer(Vec2 position) {
    // Stays set until the next BeginFrame, so a pointer that moves away and back within one frame
    // still counts as moved.
    if (position.x != mousePosition_.x || position.y != mousePosition_.y) moved_ = true;
    mousePosition_ = position;
}

void Input::Apply(const Event& e) {
    switch (e.type) {
        case EventType::MouseDown:
            SetPointer(e.position);
            // Down and up are separate flags: a click that starts and ends in one frame leaves
            // both true and held false.
            buttonDown_ = true;
            buttonHeld_ = true;
            break;
        case EventType::MouseMove:
            SetPointer(e.position);
            break;
        case EventType::MouseUp:
            SetPointer(e.position);
            buttonUp_ = true;
            buttonHeld_ = false;
            break;
        // A touch also drives the primary pointer, the way a phone reports a finger.
        case EventType::TouchDown:
            touches_.push_back({e.id, e.position});
            // Only a finger that lands while no other is down presses the pointer; further ones
            // are just tracked in touches_.
            if (touches_.size() == 1) {
                SetPointer(e.position);
                buttonDown_ = true;
                buttonHeld_ = true;
            }
            break;
        case EventType::TouchMove:
            // A move for an id that is not being tracked changes nothing.
            for (auto& t : touches_)
                if (t.id == e.id) t.position = e.position;
            if (!touches_.empty() && touches_[0].id == e.id) SetPointer(e.position);
            break;
        case EventType::TouchUp: {
            // Decided before the erase, since afterwards touches_[0] is another finger or does not
            // exist.
            bool primary = !touches_.empty() && touches_[0].id == e.id;
            touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; }),
                           touches_.end());
            if (primary) {
                SetPointer(e.position);
                buttonUp_ = true;
                buttonHeld_ = false;
            }
            break;
        }
        case EventType::KeyDown: Press(keysHeld_, keysDown_, e.key); break;
        case EventType::KeyUp: Release(keysHeld_, keysUp_, e.key); break;
        case EventType::PadDown: Press(padHeld_, padDown_, e.key); break;
        case EventType::PadUp: Release(padHeld_, padUp_, e.key); break;
        case EventType::PadStick: {
            // The clamp matters for real sticks too: SDL's lowest axis value, -32768, divided by
            // 32767 falls just below -1. Values inside the dead zone become exactly 0, and those
            // outside it are kept without rescaling.
            float v = std::clamp(e.value, -1.0f, 1.0f);
            (e.key == STICK_Y ? padStickY_ : padStickX_) = std::fabs(v) < STICK_DEAD_ZONE ? 0 : v;
            break;
        }
        case EventType::Focus:
            platform_.NotifyFocus(e.flag);
            break;
        case EventType::Quit:
            platform_.Quit();
            break;
    }
}

void Input::PollWindowEvents() {
    SDL_Event ev;
    // Without a windowToScreen_ mapping, window coordinates are taken as screen coordinates.
    auto toScreen = [this](Vec2 window) { return windowToScreen_ ? windowToScreen_(window) : window; };
    // SDL counts y down from the top, so it is flipped: on a screen 600 high, y = 150 becomes 450.
    auto pixels = [&](int x, int y) {
        Vec2 p = toScreen({float(x), float(y)});
        return Vec2{p.x, screenHeight_ - p.y};
    };
    // Fingers come as shares of their window's size.
    auto touchPixels = [&](const SDL_TouchFingerEvent& finger) {
        int w = 0, h = 0;
        if (SDL_Window* window = SDL_GetWindowFromID(finger.windowID)) SDL_GetWindowSize(window, &w, &h);
        // With no window to ask, the shares are scaled by the screen size directly: finger.y =
        // 0.25 on a height of 600 gives 450.
        if (w < 1 || h < 1) return Vec2{finger.x * screenWidth_, (1.0f - finger.y) * screenHeight_};
        Vec2 p = toScreen({finger.x * w, finger.y * h});
        return Vec2{p.x, screenHeight_ - p.y};
    };
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: Apply({EventType::Quit, {}}); break;
            // Going to the background on a phone is handled as losing focus, and coming back as
            // gaining it.
            case SDL_APP_WILLENTERBACKGROUND: Apply({EventType::Focus, {}, 0, 0, false}); break;
            case SDL_APP_DIDENTERFOREGROUND: Apply({EventType::Focus, {}, 0, 0, true}); break;
            case SDL_APP_TERMINATING: Apply({EventType::Quit, {}}); break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Apply({EventType::Focus, {}, 0, 0, false});
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Apply({EventType::Focus, {}, 0, 0, true});
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID. They are
                // skipped here and in the cases below, because the finger events already drive the
                // pointer and it would be pressed twice.
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                    Apply({EventType::MouseDown, pixels(ev.button.x, ev.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                    Apply({EventType::MouseUp, pixels(ev.button.x, ev.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID) Apply({EventType::MouseMove, pixels(ev.motion.x, ev.motion.y)});
                break;
            case SDL_FINGERDOWN:
                Apply({EventType::TouchDown, touchPixels(ev.tfinger), int64_t(ev.tfinger.fingerId)});
                break;
            case SDL_FINGERMOTION:
                Apply({EventType::TouchMove, touchPixels(ev.tfinger), int64_t(ev.tfinger.fingerId)});
                break;
            case SDL_FINGERUP:
                Apply({EventType::TouchUp, touchPixels(ev.tfinger), int64_t(ev.tfinger.fingerId)});
                break;
            case SDL_KEYDOWN:
                // The system's auto-repeat is dropped, so a key kept down gives a single down
                // edge.
                if (!ev.key.repeat) Apply({EventType::KeyDown, {}, 0, ev.key.keysym.sym});
                break;
            case SDL_KEYUP: Apply({EventType::KeyUp, {}, 0, ev.key.keysym.sym}); break;
            // A controller has to be open before its buttons and axes are reported. Here `which`
            // is a device index, but in the removed event it is an instance id, hence the lookup
            // there instead of a stored handle.
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(ev.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(ev.cdevice.which))
                    SDL_GameControllerClose(pad);
                break;
            case SDL_CONTROLLERBUTTONDOWN: Apply({EventType::PadDown, {}, 0, ev.cbutton.button}); break;
            case SDL_CONTROLLERBUTTONUP: Apply({EventType::PadUp, {}, 0, ev.cbutton.button}); break;
            case SDL_CONTROLLERAXISMOTION:
                // Other axes, such as the right stick and the triggers, are ignored. The axis
                // travels in the event's key field and its position in value: 16384 becomes about
                // 0.5.
                if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                    Apply({EventType::PadStick, {}, 0, ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ? STICK_Y : STICK_X,
                           false, ev.caxis.value / 32767.0f});
                break;
            default: break;
        }
    }
}

// Hides the press from GetKeyDown for the rest of the frame, so whoever asks first can keep it
// from later callers. GetKey and GetKeyUp still see the key.
void Input::ClaimKeyDown(Key key) {
    keysDown_.erase(std::remove(keysDown_.begin(), keysDown_.end(), static_cast<int32_t>(key)), keysDown_.end());
}

bool Input::GetKeyDown(Key key) const { return ContainsKey(keysDown_, static_cast<int32_t>(key)); }
bool Input::GetKeyUp(Key key) const { return ContainsKey(keysUp_, static_cast<int32_t>(key)); }
bool Input::GetKey(Key key) const { return ContainsKey(keysHeld_, static_cast<int32_t>(key)); }
bool Input::GetPadButtonDown(PadButton b) const { return ContainsKey(padDown_, static_cast<int32_t>(b)); }
bool Input::GetPadButtonUp(PadButton b) const { return ContainsKey(padUp_, static_cast<int32_t>(b)); }
bool Input::GetPadButton(PadButton b) const { return ContainsKey(padHeld_, static_cast<int32_t>(b)); }

// Injected events wait in the queue until the next BeginFrame. Their positions are already screen
// coordinates and get neither the window mapping nor the flip.
void Input::InjectMouseDown(Vec2 p) { injected_.push_back({EventType::MouseDown, p}); }
void Input::InjectMouseMove(Vec2 p) { injected_.push_back({EventType::MouseMove, p}); }
void Input::InjectMouseUp(Vec2 p) { injected_.push_back({EventType::MouseUp, p}); }
void Input::InjectTouchDown(int64_t id, Vec2 p) { injected_.push_back({EventType::TouchDown, p, id}); }
void Input::InjectTouchMove(int64_t id, Vec2 p) { injected_.push_back({EventType::TouchMove, p, id}); }
void Input::InjectTouchUp(int64_t id, Vec2 p) { injected_.push_back({EventType::TouchUp, p, id}); }
// A down and an up queued together land in the same frame, so the key then shows as pressed and
// released but not held.
void Input::InjectKey(Key key, bool down) {
    injected_.push_back({down ? EventType::KeyDown : EventType::KeyUp, {}, 0, static_cast<int32_t>(key)});
}
void Input::InjectPadButton(PadButton button, bool down) {
    injected_.push_back({down ? EventType::PadDown : EventType::PadUp, {}, 0, static_cast<int32_t>(button)});
}
// Out-of-range values are fine: Apply clamps them and applies the dead zone, as for a real stick.
void Input::InjectPadStickX(float x) { injected_.push_back({EventType::PadStick, {}, 0, STICK_X, false, x}); }
void Input::InjectPadStickY(float y) { injected_.push_back({EventType::PadStick, {}, 0, STICK_Y, false, y}); }
void Input::InjectFocus(bool focused) { injected_.push_back({EventType::Focus, {}, 0, 0, focused}); }
void Input::InjectQuit() { injected_.push_back({EventType::Quit, {}}); }

}  // namespace stackora
