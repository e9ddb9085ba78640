// PlayState: the supply of shapes (preview, into the hand, the choice of each
// shape), the turn after a landing, and the colour cycle.

#include "engine/app/Engine.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKTimer.h"
#include "game/frame/WKUtils.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"
#include "game/gameplay/Shapes.h"
#include "game/progression/GameData.h"

namespace stackora {

namespace {
// Keeps one shape ready ahead of the hand. SpawnNewShape picks and builds it, InitNextShape holds
// it inactive while its picture is shown in the frame, and MoveShapeFromNextToHand activates it
// and at once prepares its successor. DoNextStep decides after a landing whether that happens or a
// reached goal takes over. The choice depends on the goals reached and shapes landed so far, so
// both counters must be up to date before a shape is requested.
float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

// Small shapes win if both modes are set.
float PlayState::NominalShapeScale() const {
    if (smallShapesMode) return WKConstants::SMALL_SHAPES_SCALE;
    if (bigShapesMode) return WKConstants::BIG_SHAPES_SCALE;
    return 1;
}

void PlayState::InitNextShape(bool withAnimation) {
    SceneObject* shape = SpawnNewShape();
    nextShape = shape ? shape->GetComponent<ShapeController>() : nullptr;
    // The object exists but stays inactive until MoveShapeFromNextToHand turns it on. Only the
    // preview waits for the timer; nextShape can be used at once.
    if (shape) shape->SetActive(false);
    if (!withAnimation) {
        ShowNextShapeAnim(true);
        return;
    }
    Ref<PlayState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->ShowNextShapeAnim(true);
        },
        nextShapeAnimationTime, 1));
}

void PlayState::ShowNextShapeAnim(bool) {
    SpriteRenderer* preview = nextShapeSprite.Get();
    ShapeController* shape = nextShape.Get();
    SpriteRenderer* picture = shape ? shape->Picture() : nullptr;
    if (!preview || !picture) return;
    if (picture->HasMesh()) preview->SetMesh(picture->GetMesh());
    else preview->SetPicture(picture->GetPicture());
    preview->GetTransform().SetLocalRotation(picture->GetTransform().GetLocalRotation());

    // The picture's size at scale 1, fitted into the frame.
    Vec2 size = picture->GetSize();
    Rect frame = nextFigureFrame ? nextFigureFrame->GetBounds() : Rect{0, 0, 1, 1};
    // The tighter side decides: a 60 x 240 picture in a 120 x 120 frame gives min(2, 0.5) = 0.5.
    // The lower limit of 1 prevents division by a zero size.
    float f = std::min(frame.Width() / std::max(1.0f, size.x), frame.Height() / std::max(1.0f, size.y));
    Vec3 worldScale = picture->GetTransform().GetLossyScale();
    // Only the sign is taken from the shape, so a mirrored shape is previewed mirrored while its
    // size comes from the fit.
    float sx = SignOf(worldScale.x), sy = SignOf(worldScale.y);

    // The fade runs on the sprite and the scaling on its transform, so each is stopped separately.
    // Otherwise the fade-out started by MoveShapeFromNextToHand could work against this one.
    Tweens().Kill(*preview);
    bool night = GameData::GetInstance().IsNightMode();
    Color tint = night || shape->special ? Color::White() : WKUtils::ToRgbColor(0xC7D2D7);
    preview->SetColor(tint.WithAlpha(0));
    TweenAlpha(*preview, 1, 0.15f).SetEase(Ease::Linear);

    Transform& t = preview->GetTransform();
    Tweens().Kill(t);
    // The picture grows from half size to 75% of the fitted size, which leaves a margin in the
    // frame. A fit of 0.5 goes from 0.1875 to 0.375.
    t.SetLocalScale({0.5f * 0.75f * f * sx, 0.5f * 0.75f * f * sy, 1});
    Tweens().ScaleLocal(t, Vec3{0.75f * f * sx, 0.75f * f * sy, 1}, 0.15f);
}

void PlayState::MoveShapeFromNextToHand(bool withAnimation) {
    aimTime = 0;
    timeBeforeRotatingFigure = 1;
    ShapeController* shape = nextShape.Get();
    if (!shape) return;
    SceneObject& object = shape->Object();
    object.SetActive(true);

    if (SpriteRenderer* preview = nextShapeSprite.Get()) {
        TweenAlpha(*preview, 0, 0.15f);
        Tweens().ScaleLocal(preview->GetTransform(), preview->GetTransform().GetLocalScale() * 0.5f, 0.15f);
    }
    if (layer) object.transform.SetParent(&layer->transform);
    if (Rigidbody2D* body = shape->Body()) {
        // A kinematic body ignores gravity, so the shape hangs in the hand while it still takes
        // part in the simulation.
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetSimulated(true);
    }
    // The hand is always 713 units above the top of the tower.
    object.transform.SetLocalPosition({0, towerOffsetY + 1013, -0.01f});
    Tweens().MoveLocal(object.transform, {0, towerOffsetY + 713, -0.01f}, 0.3f);
    float n = NominalShapeScale();
    object.transform.SetLocalScale({0.7f * n, 0.7f * n, 0.7f * n});
    Tweens().ScaleLocal(object.transform, n, 0.3f);

    // The shape got its colour when it was built, and the cycle may have moved on since, so the
    // current scheme is applied again.
    shape->SetColorScheme(colorScheme);
    shape->GoFromNextToHand();
    spawnedShape = shape;
    // Replaces nextShape, so it must come after this shape has been stored in spawnedShape.
    InitNextShape(withAnimation);
    if (burnMode) shape->Burn();
}

SceneObject* PlayState::SpawnNewShape() {
    const int g = goalsReachedCounter, n = shapesCount;
    // The gap between balks grows with the goals reached. Before the first goal m is 5, so balks
    // come at n = 2, 7 and 12.
    const int m = g <= 0 ? 5 : g == 1 ? 6 : g <= 5 ? 7 : 8;
    const std::vector<PrefabRef>* list;
    if ((n + 3) % m == 0) list = &balkShapes;
    else if (n % 2 == 0) list = &goodShapes;
    else if (g >= 3 && n % 5 == 0) list = &dangerShapes;
    else list = &badShapes;
    if (WKConstants::FORBID_TETRIS_SHAPES) list = &trailerShapes;
    if (list->empty()) return nullptr;  // the template lists are scene data and must not be empty
    PrefabRef chosen = WKUtils::AnyOf(*list);

    const GameData& data = GameData::GetInstance();
    Shapes* catalogue = Shapes::GetInstantce();
    if (challengeType == ChallengeType::special && catalogue) {
        chosen = catalogue->GetRandomSpecialShape();
    } else if (catalogue && catalogue->IsCharacterSelected()) {
        // Counts down with each shape built while a character is selected, and starts again from a
        // random value once its shape has been used.
        --shapesToNextSpecialShape;
        bool due = WKConstants::DEBUG_MODE ? Random::Global().Range(0, 99) < WKConstants::SPECIAL_SHAPES_PERCENTAGE
                                           : shapesToNextSpecialShape <= 0;
        if (due) {
            chosen = catalogue->GetCurrentShape();
            shapesToNextSpecialShape = Random::Global().Range(6, 8);
        }
    }
    // Comes last so that the tutorial's fixed sequence overrides the choices above. It ends once n
    // passes the list.
    if (data.NeedShowTutorial() && n < static_cast<int>(tutorialFigures.size())) chosen = tutorialFigures[n];

    SceneObject* object = Engine::Current().GetResources().Instantiate(chosen, layer.Get());
    if (!object) return nullptr;
    if (ShapeController* shape = object->GetComponent<ShapeController>()) {
        shape->SetCamera(gameCamera.Get());
        shape->SetColorScheme(colorScheme);
        if (noTimeToAimToAim) shape->NoTimeToAimBlinking();
    }
    std::shared_ptr<PhysicsMaterial2D> material;
    // Later modes override earlier ones: slick beats super rebound, which beats rebound. With none
    // set, the template keeps its own material.
    if (reboundMode) material = bounceMaterial;
    if (superReboundMode) material = superBounceMaterial;
    if (slickMode) material = slickMaterial;
    Rigidbody2D* body = object->GetComponent<Rigidbody2D>();
    if (material) {
        if (body) body->SetSharedMaterial(material);
        if (auto* collider = object->GetComponent<PolygonCollider2D>()) collider->SetSharedMaterial(material);
    }
    if (randomRotationMode) object->transform.SetLocalRotation(static_cast<float>(Random::Global().Range(0, 359)));
    if (body) body->SetAngularDrag(0.15f);
    return object;
}

void PlayState::DoNextStep() {
    if (state == GamePlayState::waitNextState) return;
    // A finished challenge gets no further shape, so its run stops here.
    if (challenge && (challenge->IsFailed() || challenge->IsCompleted())) return;
    if (IsGoalReached()) {
        OnReachGoalHeight();
        // No shape goes to the hand on this path; OnReachGoalHeight schedules the bonus balk
        // instead.
        return;
    }
    MoveShapeFromNextToHand(true);
}

const std::vector<Color>& PlayState::GetCurrentColorSchemes() const {
    return GameData::GetInstance().IsNightMode() ? nightColorSchemes : dayColorSchemes;
}

void PlayState::SmartShuffleColors() { colorIterator = Random::Global().Range(0, 17); }

// The iterator only grows and the modulo wraps it: with 6 schemes, 18 gives index 0. The list is
// looked up each time, so a change of night mode shows at the next step, and an empty list keeps
// the old colour. A landing that reaches the goal advances twice, once in OnShapeSleep and once in
// OnReachGoalHeight.
void PlayState::NextColor() {
    ++colorIterator;
    const auto& schemes = GetCurrentColorSchemes();
    if (!schemes.empty()) colorScheme = schemes[colorIterator % schemes.size()];
}

}  // namespace stackora
