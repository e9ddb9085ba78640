// PlayState: aiming and dropping. The player drags anywhere to move the shape in
// hand between the walls and lifts the finger to drop it; the aim band shows where
// it will fall.

#include "engine/app/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKTimer.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"

namespace stackora {

namespace {
constexpr float CANCEL_EDGE = 745;  // dragging an edge beyond this cancels the drag
}  // namespace

bool PlayState::OnMouseDown(Vec2 pos) {
    bool taken = WKGameState::OnMouseDown(pos);
    if (taken || state == GamePlayState::waitNextState || !spawnedShape) return taken;
    touchX = pos.x;
    liveTime = 0;  // drives the rocking of challenge runs
    currentShape = spawnedShape;
    aimTime = 0;
    ShapeController* shape = currentShape.Get();
    if (cancelMoving) {
        // The glide back stops here; a killed tween never completes, so its flag is cleared now.
        cancelMoving = false;
        Tweens().Kill(shape->GetTransform());
        if (aim) {
            Tweens().Kill(aim->GetTransform());
            Tweens().Kill(*aim);
        }
    }
    // A shape still sliding into the hand jumps to its place and size.
    Tweens().Complete(shape->GetTransform());
    spawnedShape = nullptr;
    ShowAimWithColor();
    SetAimPosition();
    Engine::Current().Haptics().Request(HapticKind::Selection);
    return taken;
}

void PlayState::OnMouseMove(Vec2 pos) {
    if (ShapeController* shape = currentShape.Get(); shape && state == GamePlayState::waitInput) {
        // The shape follows the finger's displacement since touch down, within the walls.
        float displacement = pos.x - touchX;
        float x = displacement;
        if (x + leftEdge < -WALL_X) x = -WALL_X - leftEdge;
        if (x + rightEdge > WALL_X) x = WALL_X - rightEdge;
        Transform& t = shape->GetTransform();
        t.SetLocalPosition({x, t.GetLocalPosition().y, -0.01f});
        if (displacement + rightEdge > CANCEL_EDGE || displacement + leftEdge < -CANCEL_EDGE) CancelDrag();
        SetAimPosition();
    }
    WKGameState::OnMouseMove(pos);
}

bool PlayState::OnMouseUp(Vec2 pos) {
    bool taken = WKGameState::OnMouseUp(pos);
    if (!taken) FallFigure();
    return taken;
}

void PlayState::OnLostFocus() {
    if (currentShape) CancelDrag();
}

void PlayState::CancelDrag() {
    ShapeController* shape = currentShape.Get();
    if (!shape) return;
    cancelMoving = true;
    spawnedShape = shape;
    Ref<PlayState> self(this);
    Tweens().MoveLocalX(shape->GetTransform(), 0, 0.25f).OnComplete([self] {
        if (self) self->cancelMoving = false;
    });
    currentShape = nullptr;
    if (SpriteRenderer* a = aim.Get()) {
        TweenAlpha(*a, 0, 0.25f).SetEase(Ease::Linear);
        Tweens().MoveLocalX(a->GetTransform(), 0, 0.25f);
    }
}

void PlayState::FallFigure() {
    ShapeController* shape = currentShape.Get();
    if (state == GamePlayState::waitNextState || !shape) return;
    if (shapesCount == 0) {
        Ref<PlayState> self(this);
        AddUpdatable(std::make_shared<WKTimer>(
            [self] {
                if (self) self->FlyAwaySparrows();
            },
            0.4f, 1));
    }
    aimTime = 0;
    shape->Fall();
    allObjects.push_back(Ref<SceneObject>(&shape->Object()));
    if (SpriteRenderer* a = aim.Get()) {
        Tweens().Kill(*a);
        Tweens().Kill(a->GetTransform());
        TweenAlpha(*a, 0, 0.3f);
    }
    currentShape = nullptr;
    Engine::Current().Haptics().Request(HapticKind::Selection);
}

float PlayState::Edge(ShapeController& shape, bool left) {
    // Measured at the nominal scale, so a shape still growing into the hand counts at full size.
    Transform& t = shape.GetTransform();
    Vec3 remembered = t.GetLocalScale();
    float n = NominalShapeScale();
    t.SetLocalScale({n, n, n});
    float edge = left ? 1000.0f : -1000.0f;
    std::vector<SpriteRenderer*> sprites;
    shape.Object().GetComponentsInChildren(sprites, true);
    for (SpriteRenderer* s : sprites) {
        Rect b = s->GetBounds();
        edge = left ? std::min(edge, b.xMin) : std::max(edge, b.xMax);
    }
    t.SetLocalScale(remembered);
    return edge;
}

float PlayState::CalcLeftEdge(ShapeController& shape) { return Edge(shape, true); }
float PlayState::CalcRightEdge(ShapeController& shape) { return Edge(shape, false); }

void PlayState::InitAim() {
    ShapeController* shape = currentShape.Get();
    SpriteRenderer* a = aim.Get();
    if (!shape || !a) return;
    float x = shape->GetTransform().GetLocalPosition().x;
    leftEdge = CalcLeftEdge(*shape) - x;
    rightEdge = CalcRightEdge(*shape) - x;
    Transform& t = a->GetTransform();
    t.SetLocalScale({1, 1, 1});
    float w = std::max(1.0f, a->GetBounds().Width());
    t.SetLocalScale({(rightEdge - leftEdge) / w, 2.3f, 1});
}

void PlayState::ShowAimWithColor() {
    InitAim();
    SpriteRenderer* a = aim.Get();
    ShapeController* shape = currentShape.Get();
    if (!a || !shape) return;
    Tweens().Kill(*a);
    a->SetColor(shape->GetAimColor().WithAlpha(0));
    TweenAlpha(*a, 0.25f, 0.5f);
}

void PlayState::SetAimPosition() {
    ShapeController* shape = currentShape.Get();
    SpriteRenderer* a = aim.Get();
    if (!shape || !a) return;
    Vec3 p = shape->GetTransform().GetLocalPosition();
    a->GetTransform().SetLocalPosition({p.x + (leftEdge + rightEdge) / 2, p.y + shape->aimOffsetY, WKConstants::AIM_Z});
}

void PlayState::OnUpdateInRotateFigure() {
    if (!currentShape) return;
    InitAim();
    SetAimPosition();
}

}  // namespace stackora
