/*
 * Advances a fraction by frame time and hands it to the renderer until it is full. OnEnable
 * restarts it from 0, so switching the object off and on replays the fill.
 */
#include "game/gui/CiclularProgress.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(CiclularProgress, Component, FIELD(timeToComplete));

void CiclularProgress::OnEnable() {
    progress_ = 0;
    running_ = true;
}

void CiclularProgress::Update(float dt) {
    if (!running_) return;
    Renderable* renderer = Object().GetComponent<Renderable>();
    if (!renderer) {
        Log::Error("circular progress on " + Object().Path() + " has no renderer to fill");
        // Stops here so the error is logged once per activation, not each frame.
        running_ = false;
        return;
    }
    // Catches zero before the division below.
    if (timeToComplete <= 0) {
        Log::Warning("circular progress on " + Object().Path() + " takes " + std::to_string(timeToComplete) +
                     " s; filled at once");
        progress_ = 1;
    } else {
        progress_ += dt / static_cast<float>(timeToComplete);
    }
    renderer->SetFloat(SpriteRenderer::PROGRESS, progress_);
    // Tested after the value is handed over, so the renderer gets the full ring too.
    if (progress_ >= 1) running_ = false;
}

}  // namespace stackora
