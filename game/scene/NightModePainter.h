#pragma once
// Gives its object the day or the night colour of the saved setting: the sprite, the
// text label and the picture-glyph text it carries, whichever are there, colour and alpha
// whole. Runs once when it is created, and again on Run when the night-mode switch walks
// the scene. Texts and icons that sit on the background carry one, so they read on white
// by day and on the dark grey by night (docs/night-mode.md).

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/frame/WKConstants.h"

namespace stackora {

class NightModePainter : public Component {
public:
    void Awake() override { Run(); }
    void Run();

    Color nightColor = Color::White();
    Color dayColor = WKConstants::DAY_GRAY_COLOR;
};

}  // namespace stackora
