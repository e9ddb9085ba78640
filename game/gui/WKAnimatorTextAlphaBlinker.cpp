/*
 * Pulses the alpha of a text label between 0 and 1 along a sine. Run finds the label, sets the
 * phase and takes the first step.
 */
#include "game/gui/WKAnimatorTextAlphaBlinker.h"

#include <cmath>
#include <numbers>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorTextAlphaBlinker, WKShowGuiTweenBase, FIELD(obj), FIELD(liveTime), FIELD(speed),
                   FIELD(delay));

void WKAnimatorTextAlphaBlinker::Run() {
    obj = Ref<TextLabel>(Object().GetComponent<TextLabel>());
    // Starts a quarter period early, where the sine is -1: the pulse begins at alpha 0.
    liveTime = -std::numbers::pi_v<float> / (2 * speed);
    if (TextLabel* label = obj.Get()) SetAlpha(*label, 0);
    else Log::Error("component attached to non text object");
    Engine* engine = GetScene().GetEngine();
    // Without an engine the step is 0 seconds long, so time doesn't advance.
    Step(engine ? engine->GetTime().deltaTime : 0);
}

void WKAnimatorTextAlphaBlinker::Step(float dt) {
    // While the delay lasts, the alpha of 0 set in Run stays.
    if (delay > 0) {
        delay -= dt;
        return;
    }
    TextLabel* label = obj.Get();
    if (!label) return;
    // Maps the sine from -1..1 to 0..1; at a speed of 2, full alpha comes half a period, about
    // 1.57 s, after the start.
    SetAlpha(*label, 0.5f + 0.5f * std::sin(liveTime * speed));
    liveTime += dt;
}

}  // namespace stackora
