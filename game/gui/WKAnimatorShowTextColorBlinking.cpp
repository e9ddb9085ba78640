/*
 * One clock serves two waits: `liveTime` first measures the delay and then, set back to 0, the
 * time since the last switch.
 */
#include "game/gui/WKAnimatorShowTextColorBlinking.h"

#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorShowTextColorBlinking, WKShowGuiTweenBase, FIELD(color1), FIELD(color2), FIELD(delay),
                   FIELD(frequencyTime), FIELD(liveTime), FIELD(text), FIELD(started), FIELD(counter));

void WKAnimatorShowTextColorBlinking::Run() { text = Ref<TextLabel>(Object().GetComponent<TextLabel>()); }

void WKAnimatorShowTextColorBlinking::Update(float dt) {
    liveTime += dt;
    if (!started) {
        if (liveTime > delay) {
            started = true;
            liveTime = 0;
        }
        return;
    }
    if (liveTime <= frequencyTime) return;
    // Counter 0 gives `color2`, 1 gives `color1`, 2 gives `color2` again.
    if (TextLabel* label = text.Get()) label->SetColor(counter % 2 == 0 ? color2 : color1);
    ++counter;
    // Time beyond `frequencyTime` is dropped, so the real interval is slightly longer, up to the
    // next frame.
    liveTime = 0;
}

}  // namespace stackora
