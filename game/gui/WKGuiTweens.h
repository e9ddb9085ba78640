#pragma once
// Components that animate a screen's elements: show animators run when the screen
// is pushed, hide animators when it asks just before closing.

#include "engine/scene/Component.h"

namespace stackora {

class WKShowGuiTweenBase : public Component {
public:
    virtual void Run() {}
    virtual void Complete() {}
};

class WKHideGuiTweenBase : public Component {
public:
    virtual void Run() {}
};

// What an animator logs when its object lacks what it works on (it then does nothing).
inline constexpr const char* NOT_A_SPRITE_ERROR = "script attached to nonsprite object";
inline constexpr const char* NOT_A_TEXT_ERROR = "script attached to nontext object";
inline constexpr const char* NOT_A_GUI_OBJECT_ERROR = "it can be attached only to WKGuiObject";

}  // namespace stackora
