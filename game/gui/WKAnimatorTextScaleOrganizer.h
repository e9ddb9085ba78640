#pragma once
// Gives a group of labels one size when the screen opens: each takes the smallest
// horizontal scale among them, so labels shrunk to fit one by one match again.

#include <vector>

#include "engine/scene/Ref.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class TextLabel;

class WKAnimatorTextScaleOrganizer : public WKShowGuiTweenBase {
public:
    void Run() override;

    std::vector<Ref<TextLabel>> allTexts;
};

}  // namespace stackora
