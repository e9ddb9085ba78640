#pragma once
// Pointer, touch and keys, collected once per frame. Positions are in pixels with
// the origin at the bottom-left corner and y up. Events come from the window or are
// injected (tests, scripted play); both go through the same per-frame rules:
// a press and a release within one frame are both reported. Game controllers (SDL's
// controller support) add their buttons and their left stick.

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace stackora {

class Platform;

enum class Key : int32_t {
    Escape = 27,
    Space = ' ',
    Return = '\r',
    A = 'a',
    S = 's',
    Tab = '\t',
    F11 = (1 << 30) | 68,
    Right = (1 << 30) | 79,
    Left = (1 << 30) | 80,
    Down = (1 << 30) | 81,
    Up = (1 << 30) | 82,
    LeftShift = (1 << 30) | 225,
    RightShift = (1 << 30) | 229,
};

// A game controller's buttons, by their place on the pad (SDL's numbering).
enum class PadButton : int32_t {
    South = 0,  // A on most pads
    East = 1,
    West = 2,
    North = 3,
    Back = 4,
    Start = 6,
    DpadUp = 11,
    DpadDown = 12,
    DpadLeft = 13,
    DpadRight = 14,
};

struct Touch {
    int64_t id = 0;
    Vec2 position;  // pixels
};

class Input {
public:
    explicit Input(Platform& platform);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Starts a frame: clears the per-frame flags, then applies window events (when
    // `pollWindow`) and injected events in order.
    void BeginFrame(bool pollWindow);
    void SetScreenSize(int width, int height);
    // How a point of the window (SDL's window coordinates, y down) lands on the game's
    // screen in pixels (y down): the renderer's letterbox. Kept and called while polling;
    // what it captures must outlive this input. Without one the two are the same.
    void SetWindowToScreen(std::function<Vec2(Vec2)> map) { windowToScreen_ = std::move(map); }

    Vec2 MousePosition() const { return mousePosition_; }
    bool GetMouseButtonDown() const { return buttonDown_; }   // went down this frame
    bool GetMouseButtonUp() const { return buttonUp_; }       // went up this frame
    bool GetMouseButton() const { return buttonHeld_; }       // is held now
    bool PointerMovedThisFrame() const { return moved_; }

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[index]; }

    // Takes this frame's pointer events: whoever reads the input after this call sees no
    // press, release or move this frame (the overlay claims the touches it takes).
    void ClaimPointer() { buttonDown_ = buttonUp_ = moved_ = false; }

    // Takes this frame's press of `key`, as ClaimPointer does the pointer's.
    void ClaimKeyDown(Key key);
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    bool GetKey(Key key) const;

    // Any connected controller's button, as the keys above.
    bool GetPadButtonDown(PadButton button) const;
    bool GetPadButtonUp(PadButton button) const;
    bool GetPadButton(PadButton button) const;
    // The left stick's sideways position, -1 (left) to 1 (right); 0 inside the dead zone.
    float PadStickX() const { return padStickX_; }
    // Its up-down position, -1 (up) to 1 (down) as controllers report it; 0 inside the dead zone.
    float PadStickY() const { return padStickY_; }
    static constexpr float STICK_DEAD_ZONE = 0.25f;

    // Injected events, applied at the start of the next frame.
    void InjectMouseDown(Vec2 pixels);
    void InjectMouseMove(Vec2 pixels);
    void InjectMouseUp(Vec2 pixels);
    void InjectTouchDown(int64_t id, Vec2 pixels);
    void InjectTouchMove(int64_t id, Vec2 pixels);
    void InjectTouchUp(int64_t id, Vec2 pixels);
    void InjectKey(Key key, bool down);
    void InjectPadButton(PadButton button, bool down);
    // The left stick's raw sideways position, -1 to 1 (the dead zone applies).
    void InjectPadStickX(float x);
    // Its raw up-down position, -1 (up) to 1 (down).
    void InjectPadStickY(float y);
    void InjectFocus(bool focused);
    void InjectQuit();

private:
    enum class EventType {
        MouseDown, MouseMove, MouseUp, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp,
        PadDown, PadUp, PadStick, Focus, Quit
    };
    struct Event {
        EventType type;
        Vec2 position;
        int64_t id = 0;
        int32_t key = 0;
        bool flag = false;
        float value = 0;
    };
    void Apply(const Event& e);
    void PollWindowEvents();
    void SetPointer(Vec2 position);
    void OpenControllers();

    Platform& platform_;
    int screenWidth_ = 1, screenHeight_ = 1;
    std::deque<Event> injected_;
    std::function<Vec2(Vec2)> windowToScreen_;
    Vec2 mousePosition_;
    bool buttonDown_ = false, buttonUp_ = false, buttonHeld_ = false, moved_ = false;
    std::vector<Touch> touches_;
    std::vector<int32_t> keysHeld_, keysDown_, keysUp_;
    std::vector<int32_t> padHeld_, padDown_, padUp_;
    float padStickX_ = 0, padStickY_ = 0;
    bool controllersOpened_ = false;
};

}  // namespace stackora
