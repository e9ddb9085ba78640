#pragma once
// Pointer, touch and keys, collected once per frame. Positions are in pixels with
// the origin at the bottom-left corner and y up. Events come from the window or are
// injected (tests, scripted play); both go through the same per-frame rules:
// a press and a release within one frame are both reported.

#include <cstdint>
#include <deque>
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
    F11 = (1 << 30) | 68,
};

struct Touch {
    int64_t id = 0;
    Vec2 position;  // pixels
};

class Input {
public:
    explicit Input(Platform& platform);

    // Starts a frame: clears the per-frame flags, then applies window events (when
    // `pollWindow`) and injected events in order.
    void BeginFrame(bool pollWindow);
    void SetScreenSize(int width, int height);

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

    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    bool GetKey(Key key) const;

    // Injected events, applied at the start of the next frame.
    void InjectMouseDown(Vec2 pixels);
    void InjectMouseMove(Vec2 pixels);
    void InjectMouseUp(Vec2 pixels);
    void InjectTouchDown(int64_t id, Vec2 pixels);
    void InjectTouchMove(int64_t id, Vec2 pixels);
    void InjectTouchUp(int64_t id, Vec2 pixels);
    void InjectKey(Key key, bool down);
    void InjectFocus(bool focused);
    void InjectQuit();

private:
    enum class EventType { MouseDown, MouseMove, MouseUp, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Focus, Quit };
    struct Event {
        EventType type;
        Vec2 position;
        int64_t id = 0;
        int32_t key = 0;
        bool flag = false;
    };
    void Apply(const Event& e);
    void PollWindowEvents();
    void SetPointer(Vec2 position);

    Platform& platform_;
    int screenWidth_ = 1, screenHeight_ = 1;
    std::deque<Event> injected_;
    Vec2 mousePosition_;
    bool buttonDown_ = false, buttonUp_ = false, buttonHeld_ = false, moved_ = false;
    std::vector<Touch> touches_;
    std::vector<int32_t> keysHeld_, keysDown_, keysUp_;
};

}  // namespace stackora
