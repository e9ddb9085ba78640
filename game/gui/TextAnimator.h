#pragma once
// Number labels that count from one value to another: TextAnimator counts only while
// its state is on top (normal updates), ForcedTextAnimator also under other screens.

#include "engine/scene/Ref.h"
#include "game/frame/IUpdatable.h"

namespace stackora {

class TextLabel;

class TextAnimator : public EmptyUpdatable {
public:
    TextAnimator(int from, int to, TextLabel* label, float time);
    void UpdateLogic(float dt) override;

    int from, to;
    Ref<TextLabel> label;
    float time;

protected:
    // Shows the value for `clock` seconds in, and dies at the end.
    void Show(float clock);
};

class ForcedTextAnimator : public TextAnimator {
public:
    using TextAnimator::TextAnimator;
    void UpdateLogic(float) override {}
    void ForceUpdate(float dt) override;

    float forceLiveTime = 0;
};

}  // namespace stackora
