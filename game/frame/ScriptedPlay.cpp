#include "game/frame/ScriptedPlay.h"

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/frame/WKConstants.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"

namespace stackora {

namespace {
enum { DOWN, MOVE, UP };
}

void ScriptedPlay::Inject(int kind, Vec2 v) {
    Engine& engine = Engine::Current();
    float w = static_cast<float>(engine.GetRenderer().PixelWidth());
    float h = static_cast<float>(engine.GetRenderer().PixelHeight());
    Vec2 pixels{(v.x + 500) * w / 1000, (v.y + WKConstants::SCREEN_HEIGHT / 2) * h / WKConstants::SCREEN_HEIGHT};
    Input& input = engine.GetInput();
    if (kind == DOWN) input.InjectMouseDown(pixels);
    else if (kind == MOVE) input.InjectMouseMove(pixels);
    else input.InjectMouseUp(pixels);
}

void ScriptedPlay::Update(float) {
    PlayState* play = PlayState::GetInstance();
    switch (step_) {
        case Step::WaitForShape: {
            if (!play || play->state != GamePlayState::waitInput || !play->spawnedShape || play->currentShape) return;
            bool scripted = dropsDone < static_cast<int>(drops.size());
            if (!scripted && !autoplay) return;
            // The bot aims at the middle of the flat top of the tower.
            offset_ = scripted ? drops[dropsDone] : play->CalcXForBonusBalk();
            Inject(DOWN, {0, 0});
            step_ = Step::Drag;
            return;
        }
        case Step::Drag:
            pickedUp_ = play && play->currentShape;
            Inject(MOVE, {offset_, 0});
            step_ = Step::Release;
            return;
        case Step::Release:
            Inject(UP, {offset_, 0});
            if (pickedUp_) ++dropsDone;
            step_ = Step::WaitForShape;
            return;
    }
}

}  // namespace stackora
