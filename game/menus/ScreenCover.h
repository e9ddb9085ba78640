#pragma once
// The backdrop of a menu screen: its picture stretched over the whole virtual screen in
// the background colour of the time of day (white by day, NIGHT_COLOR by night),
// fading in to `alpha` when the screen opens. The screen's art then reads as it does on
// the bare background, with the scene below showing faintly through.

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class ScreenCover : public WKShowGuiTweenBase {
public:
    void Run() override;

    float alpha = 1;
    float duration = 0.25f;
};

}  // namespace stackora
