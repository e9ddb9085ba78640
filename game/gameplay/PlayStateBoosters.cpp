// PlayState: boosters. The button opens the boosters screen; the screen closes and then
// calls one of the boosters here, with the play state on top again.

#include <memory>

#include "engine/tween/ComponentTweens.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gameplay/BoostersState.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"
#include "game/progression/GameData.h"

namespace stackora {

namespace {
constexpr float NEXT_SHAPE_AFTER_DROP = 0.45f;
constexpr float QUARTER_TURN = -90, TURN_TIME = 0.3f;

// Runs the rainbow booster on the first frame a shape waits in the play state's hand.
class WhenShapeInHand : public EmptyUpdatable {
public:
    explicit WhenShapeInHand(PlayState& play) : play_(&play) {}
    void UpdateLogic(float) override {
        PlayState* play = play_.Get();
        if (!play || !play->spawnedShape) return;
        play->rainbowWaitsForHand = false;
        play->RunRainbowBooster();
        KillObject();
    }

private:
    Ref<PlayState> play_;
};
}  // namespace

void PlayState::OnBoostersTouch() {
    // Once the run is over (lost, or the challenge done) there is nothing to boost.
    if (state == GamePlayState::waitNextState) return;
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    if (auto* screen = dynamic_cast<BoostersState*>(manager->PushState(States::BOOSTERS_STATE)))
        screen->InitData(challenge.get());
}

void PlayState::HideFigure() {
    ShapeController* shape = spawnedShape.Get();
    if (state == GamePlayState::waitNextState || !shape) return;
    shape->Hide();
    spawnedShape = nullptr;
}

void PlayState::RunRainbowBooster() {
    // A run that ended while the screen was open stays ended.
    if (state == GamePlayState::waitNextState) return;
    if (!spawnedShape) {
        // A shape is on its way down: the balk waits for it to land, as the tower's top is
        // measured over everything dropped, and takes the place of the next shape instead.
        if (!rainbowWaitsForHand) AddUpdatable(std::make_shared<WhenShapeInHand>(*this));
        rainbowWaitsForHand = true;
        return;
    }
    HideFigure();
    SpawnBonusBalk(true);
    GameData::GetInstance().SpentRainbowBooster();
}

void PlayState::RunDropBooster() {
    if (!spawnedShape || state == GamePlayState::waitNextState) return;
    HideFigure();
    Ref<PlayState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->MoveShapeFromNextToHand(true);
        },
        NEXT_SHAPE_AFTER_DROP, 1));
    GameData::GetInstance().SpentDropBooster();
}

void PlayState::RunRotateBooster() {
    ShapeController* shape = spawnedShape.Get();
    if (!shape || state == GamePlayState::waitNextState) return;
    // A turn (or the slide into the hand) still under way ends first, so turns add up
    // to whole quarters.
    Tweens().Complete(shape->GetTransform());
    Ref<PlayState> self(this);
    Tweens().RotateLocal(shape->GetTransform(), QUARTER_TURN, TURN_TIME).SetRelative().OnUpdate([self] {
        if (self) self->OnUpdateInRotateFigure();
    });
    GameData::GetInstance().SpentRotateBooster();
}

}  // namespace stackora
