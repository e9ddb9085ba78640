#pragma once
// Shrinks a label whose text is wider than maxWidth (price labels of the coins shop).

#include "engine/scene/Component.h"

namespace stackora {

class WKTextFitter : public Component {
public:
    void Fit();
    float maxWidth = 1000;
};

}  // namespace stackora
