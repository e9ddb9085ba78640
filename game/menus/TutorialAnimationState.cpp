/*
 * Plays a looping demonstration in which a hand drags a shape sideways and lets it fall. Init
 * makes the sprites transparent and starts a one-shot timer; ShowMoveLeftAnimation then queues a
 * whole cycle of delayed tweens at once and sets the next one-shot timer itself. Once the touch
 * guard has passed, a touch in the upper half flashes the shade, and one lower down ends the
 * tutorial.
 */
#include "game/menus/TutorialAnimationState.h"

#include <algorithm>
#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gameplay/PlayState.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(TutorialAnimationState, WKGameState, FIELD(hand), FIELD(shape), FIELD(shader));

namespace {
constexpr float FIRST_CYCLE_DELAY = 1;
constexpr float DAY_SHADE = 0.35f;         // how much darker than the shapes in play the day shape is
constexpr float PRESSED = 1.1f;            // the hand's scale with the finger down
constexpr float LIFTED = 1.3f * PRESSED;   // and with the finger up
constexpr float MOVE_TIME = 0.6f;
constexpr float SHADOW_ALPHA = 0.65f;

// One leg of the drag: after `delay`, hand and shape move sideways by the same amount.
struct DragLeg {
    float delay, handX, shapeX;
};
// The x values are targets, matched to the start positions 230 and 0 in ShowMoveLeftAnimation:
// both sprites move by -200, then +350, then -250. Change a start or a target for one and the
// other must follow, or the shape slips from the hand. The last leg ends at 2.5 seconds, before
// the release at 2.8.
constexpr DragLeg DRAG[] = {{0.6f, 30, -200}, {1.2f, 380, 150}, {1.9f, 130, -100}};
}  // namespace

void TutorialAnimationState::Init() {
    WKGameState::Init();
    bool night = GameData::GetInstance().IsNightMode();
    PlayState* play = PlayState::GetInstance();
    if (SpriteRenderer* s = shape.Get()) {
        if (night) {
            s->SetColor(Color::White());
        } else if (play) {
            Color c = play->GetCurrentFigureColor();
            // Clamped so that a dark channel stops at zero: 0.9 becomes 0.55, but 0.2 becomes 0.
            s->SetColor({std::max(0.0f, c.r - DAY_SHADE), std::max(0.0f, c.g - DAY_SHADE),
                         std::max(0.0f, c.b - DAY_SHADE), c.a});
        }
        SetAlpha(*s, 0);
    }
    if (SpriteRenderer* s = shader.Get()) {
        // The upper half of the screen, above the goal line.
        Transform& t = s->GetTransform();
        t.SetLocalScale({1, 1, 1});
        Vec2 size = s->GetSize();
        // A picture 500 units wide gets an x scale of 2. One without a size would divide by zero,
        // so it keeps the scale of 1 set above.
        if (size.x > 0 && size.y > 0) t.SetLocalScale({1000 / size.x, WKConstants::SCREEN_HEIGHT / size.y * 0.5f, 1});
        float goalY = play && play->goalLine ? play->goalLine->GetTransform().GetLocalPosition().y : 0;
        // The shade is half a screen high, so a centre a quarter of the height above the goal line
        // puts its lower edge on that line. Without a goal line the edge lies at the middle of the
        // screen.
        t.SetLocalPosition({0, WKConstants::SCREEN_HEIGHT * 0.25f + goalY, -0.3f});
        s->SetColor(Color::Black().WithAlpha(0));
    }
    if (SpriteRenderer* h = hand.Get()) SetAlpha(*h, 0);
    AddUpdatable(std::make_shared<WKTimer>([this] { ShowMoveLeftAnimation(); }, FIRST_CYCLE_DELAY, 1));
}

void TutorialAnimationState::ShowMoveLeftAnimation() {
    SpriteRenderer* h = hand.Get();
    SpriteRenderer* s = shape.Get();
    if (h) {
        Transform& t = h->GetTransform();
        // The previous cycle left the hand at x 130, so each cycle puts it back at its start and
        // keeps only its depth.
        t.SetLocalPosition({230, -300, t.GetLocalPosition().z});
        SetAlpha(*h, 0);
        t.SetLocalScale({LIFTED, LIFTED, LIFTED});
        Tweens().ScaleLocal(t, PRESSED, 0.3f).SetDelay(0.3f);  // the finger presses
        TweenAlpha(*h, 1, 0.2f).SetEase(Ease::Linear);
        for (const DragLeg& leg : DRAG) Tweens().MoveLocalX(t, leg.handX, MOVE_TIME).SetDelay(leg.delay);
        Tweens().ScaleLocal(t, LIFTED, 0.3f).SetDelay(2.8f);  // and lets go
        TweenAlpha(*h, 0, 0.3f).SetDelay(3.9f).SetEase(Ease::Linear);
    }
    if (s) {
        Transform& t = s->GetTransform();
        t.SetLocalPosition({0, 254, t.GetLocalPosition().z});
        SetAlpha(*s, 0);
        TweenAlpha(*s, GameData::GetInstance().IsNightMode() ? 1 : 0.5f, 0.2f).SetEase(Ease::Linear);
        for (const DragLeg& leg : DRAG) Tweens().MoveLocalX(t, leg.shapeX, MOVE_TIME).SetDelay(leg.delay);
        Tweens().MoveLocalY(t, -394, 0.5f).SetDelay(2.8f).SetEase(Ease::Linear);  // it falls
        // The fall ends at 3.3 seconds, so the shape rests for 0.6 before it fades together with
        // the hand.
        TweenAlpha(*s, 0, 0.3f).SetDelay(3.9f).SetEase(Ease::Linear);
    }
    // The last tweens end at 4.2 seconds; with a shorter CYCLE_TIME the next cycle would reset the
    // sprites while these still run.
    AddUpdatable(std::make_shared<WKTimer>([this] { ShowMoveLeftAnimation(); }, CYCLE_TIME, 1));
}

bool TutorialAnimationState::OnMouseDown(Vec2 pos) {
    if (liveTime >= TOUCH_GUARD) {
        if (pos.y > 0) {
            ShowShadow(pos);
        } else if (WKStateManager* manager = WKStateManager::GetInstance()) {
            // The touch that ends the tutorial already picks up the shape.
            manager->PopState();
            manager->OnMouseDown(pos);
        }
    }
    return WKGameState::OnMouseDown(pos);
}

void TutorialAnimationState::ShowShadow(Vec2) {
    SpriteRenderer* s = shader.Get();
    if (!s) return;
    // Drops the fades of an earlier touch, whose delayed fade-out would otherwise cut this one
    // short. The shade then darkens from its present alpha, holds until 1.3 seconds and is gone at
    // 1.6.
    Tweens().Kill(*s);
    TweenAlpha(*s, SHADOW_ALPHA, 0.2f).SetEase(Ease::Linear);
    TweenAlpha(*s, 0, 0.3f).SetDelay(1.3f).SetEase(Ease::Linear);
}

}  // namespace stackora
