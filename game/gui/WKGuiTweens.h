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

}  // namespace stackora
