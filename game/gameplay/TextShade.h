#pragma once
// A darker copy of a label drawn just under it, like the label's thickness: light
// words keep their edge over white by day and over the tower's colours at night.
// It sits on a child object of the label, with a TextLabel of the same font and size.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class TextLabel;

class TextShade : public Component {
public:
    void Awake() override;
    // Takes the label's text and its colour, darkened, with its alpha.
    void LateUpdate(float dt) override;

    Ref<TextLabel> source;
    float darken = 0.3f;  // taken from each of red, green and blue

private:
    void Follow();
    Ref<TextLabel> own;
};

}  // namespace stackora
