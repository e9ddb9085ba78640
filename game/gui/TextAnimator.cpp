/*
 * Both classes feed a clock of their own into Show, which turns elapsed seconds into a whole
 * number.
 */
#include "game/gui/TextAnimator.h"

#include <cmath>
#include <string>

#include "engine/render/TextLabel.h"

namespace stackora {

TextAnimator::TextAnimator(int from_, int to_, TextLabel* label_, float time_)
    : from(from_), to(to_), label(label_), time(time_) {}

void TextAnimator::Show(float clock) {
    int value = to;
    // Floor rounds downwards in both directions: from 10 to 0 in 2 s, a clock of 0.5 gives
    // floor(-2.5) = -3, so 7.
    if (clock < time) value = from + static_cast<int>(std::floor(clock * (to - from) / time));
    else KillObject();
    if (TextLabel* l = label.Get()) l->SetText(std::to_string(value));
}

void TextAnimator::UpdateLogic(float dt) {
    liveTime += dt;
    Show(liveTime);
}

void ForcedTextAnimator::ForceUpdate(float dt) {
    forceLiveTime += dt;
    Show(forceLiveTime);
}

}  // namespace stackora
