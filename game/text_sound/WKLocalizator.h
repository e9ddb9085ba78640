#pragma once
// Fills the label on its object with the text of `textID` when its screen opens,
// shrinking it to maxWidth when it is wider.

#include <string>

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKLocalizator : public WKShowGuiTweenBase {
public:
    void Run() override;

    std::string textID;
    float maxWidth = 10000;
};

}  // namespace stackora
