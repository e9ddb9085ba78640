/*
 * Carries a shape from the player's hand to its frozen place in the tower. Fall makes the body
 * dynamic; from then on FixedUpdate records its motion each step and, after the first collision,
 * lets CheckSleep judge whether it has come to rest. A shape at rest turns static and is reported
 * to the play state through OnShapeSleep, while one whose picture drops below the view is reported
 * through Lose. The remaining methods animate the picture by tweens, and those that end in removal
 * destroy their object only when the fade completes.
 */
#include "game/gameplay/ShapeController.h"

#include <algorithm>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKUtils.h"
#include "game/gameplay/PlayState.h"
#include "game/progression/GameData.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

STACKORA_COMPONENT(ShapeController, Component, FIELD(buttonColor), FIELD(aimOffsetY), FIELD(shapePic),
                   FIELD(special), FIELD(specialColor));

namespace {
// Shifts the three colour channels equally and keeps alpha; b may be negative, as in the dark half
// of the blink.
Color Plus(Color c, float b) { return {c.r + b, c.g + b, c.b + b, c.a}; }
bool Night() { return GameData::GetInstance().IsNightMode(); }
}  // namespace

void ShapeController::Awake() {
    body = Object().GetComponent<Rigidbody2D>();
    // A picture that is already set wins over the search.
    if (!shapePic) shapePic = Object().GetComponentInChildren<SpriteRenderer>(true);
}

PolygonCollider2D* ShapeController::Collider() const { return Object().GetComponent<PolygonCollider2D>(); }

void ShapeController::SetCamera(Camera* cam) { gameCamera = cam; }

void ShapeController::FixedUpdate(float step) {
    if (convertedToStatic) return;
    // The blink and the burn come before the spawned check, so they also run while the shape is
    // still in the hand. Each blink step starts again from colorScheme, so the swing of 0.13
    // either way never builds up; one full swing takes about 0.52 s (2 pi / 12).
    if (noTimeToAimBlinking) {
        blinkTime += step;
        if (SpriteRenderer* pic = shapePic.Get()) {
            float swing = 0.13f * std::sin(12 * blinkTime);
            pic->SetColor(Plus(colorScheme, swing));
        }
    }
    if (burned && !wasCollision) {
        burnTime += step;
        if (nextParticleTime <= burnTime) {
            // The due time moves on by a fixed 0.03 s and not from burnTime, so the average rate
            // holds whatever the step length, with at most one particle per step.
            nextParticleTime += 0.03f;
            SpawnBurnParticle();
        }
    }
    if (!spawned) return;
    if (Rigidbody2D* b = body.Get()) {
        // Kept for OnCollisionEnter, which needs the speed from before the impact, as the contact
        // itself changes the body's velocity.
        previousVelocity = Vec3(b->GetVelocity());
        previousAngularVelocity = b->GetAngularVelocity();
    }
    liveTime += step;
    if (wasCollision) CheckSleep(step);
    // CheckSleep may just have frozen the shape, and a frozen shape must not lose the run.
    if (convertedToStatic) return;
    CheckLose();
    if (wasCollision) collisionTime += step;
}

void ShapeController::OnCollisionEnter(const Collision& collision) {
    // Set before the early returns below, because resting checks must start even when the contact
    // is too near the last one to give a sound.
    wasCollision = true;
    if (collision.contacts.empty()) return;
    Vec2 p = collision.contacts[0].point;
    if (Vec2::Distance(p, lastCollisionPosition) < 50) return;
    lastCollisionPosition = p;

    float v = previousVelocity.Length();
    // A fast spin alone is enough for a sound, number 3, but not for a haptic or debris. Sounds of
    // one shape are more than 0.1 s apart.
    if ((v > 200 || std::abs(previousAngularVelocity) > 10) && liveTime - lastSoundTime > 0.1f) {
        int n = v > 200 ? Random::Global().Range(1, 2) : 3;
        if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound("collision_" + std::to_string(n), 0.8f);
        lastSoundTime = liveTime;
    }
    if (v > 200) Engine::Current().Haptics().Request(HapticKind::MediumImpact);
    if (v > 800) {
        Color debris = special ? specialColor : colorScheme;
        if (PlayState* play = PlayState::GetInstance())
            for (const ContactPoint2D& contact : collision.contacts) play->OnCollisionAt(contact.point, debris);
    }
}

// Sets how much movement still counts as rest. The longer the shape has been touching, the looser
// the limit, so one that keeps trembling freezes in the end. Example at 1.2 s: the base is 5, an
// upright shape gets 10, a tilted one with a single contact about 1.67. Upright is tested first,
// so an upright shape on one contact is doubled, not divided. Bonus shapes skip the division.
void ShapeController::UpdateCorrection(int contacts) {
    if (waitTime > 5.5f) correction = 60;
    else if (waitTime > 3.5f) correction = 40;
    else if (waitTime > 2.5f) correction = 20;
    else if (waitTime > 1.5f) correction = 10;
    else if (waitTime > 1.0f) correction = 5;
    else if (waitTime > 0.7f) correction = 3;
    else if (waitTime > 0.4f) correction = 1.5f;
    // Until 0.4 s the factors below compound from step to step.
    if (NormalizeAngle360(GetTransform().GetRotation()) < 1) correction *= 2;
    else if (contacts <= 1 && !isBonus) correction /= 3;
    if (WKConstants::PERMANENT_HIGH_GRAVITY) correction *= 3;
}

void ShapeController::DetachTrail() {
    // Set even without a trail, so CheckSleep asks for this only once.
    trailDestroying = true;
    TrailRenderer* trail = trailRenderer.Get();
    if (!trail) return;
    SceneObject& trailObject = trail->Object();
    // Moved out from under the shape, so the trail fades on its own and no longer follows the
    // shape.
    trailObject.transform.SetParent(GetTransform().GetParent());
    Ref<SceneObject> doomed(&trailObject);
    TweenMaterialAlpha(*trail, 0, 0.3f).OnComplete([doomed] {
        if (doomed) doomed->GetScene().Destroy(doomed.Get());
    });
}

void ShapeController::CheckSleep(float step) {
    waitTime += step;
    timeBeforeCanCheckSleep += step;
    PolygonCollider2D* collider = Collider();
    // Without a collider the list is empty, k stays 0 and the shape cannot freeze.
    std::vector<ContactPoint2D> contacts = collider ? collider->GetContacts(10) : std::vector<ContactPoint2D>{};
    int k = static_cast<int>(contacts.size());
    if (k > 0 && isBonus && !trailDestroying) DetachTrail();
    // Two points on the same neighbour close together are one touching point.
    if (k == 2 && contacts[0].otherCollider == contacts[1].otherCollider &&
        Vec2::Distance(contacts[0].point, contacts[1].point) < 30)
        k = 1;
    UpdateCorrection(k);

    positions.push_back(GetTransform().GetLocalPosition());
    rotations.push_back(NormalizeAngle360(GetTransform().GetRotation()));
    // Only the last seven samples are ever read.
    if (positions.size() > REST_SAMPLES) {
        positions.erase(positions.begin());
        rotations.erase(rotations.begin());
    }
    // Both are needed: enough time since the first collision and a full window of samples to
    // compare.
    if (timeBeforeCanCheckSleep <= sleepTime || positions.size() < REST_SAMPLES) return;

    const Vec3 newest = positions.back();
    const float newestAngle = rotations.back();
    float d = 0, r = 0;
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
        // The newest sample is compared with each older one, not just its neighbour, so a slow
        // steady slide adds up over the window and is noticed.
        d = std::max(d, Vec3::Distance(newest, positions[i]));
        r = std::max(r, DeltaAngle(rotations[i], newestAngle));
    }
    if (k >= 1 && d < correction * customLinearSpeedTolerance && r < correction * customAngularSpeedTolerance)
        ConvertToStatic();
}

void ShapeController::ConvertToStatic() {
    if (Rigidbody2D* b = body.Get()) b->SetBodyType(RigidbodyType2D::Static);
    MarkFrozen();
    // The step that converts sees the collision time of the steps before it.
    if (PlayState* play = PlayState::GetInstance()) play->OnShapeSleep(*this, collisionTime < 0.25f);
}

void ShapeController::MarkFrozen() {
    convertedToStatic = true;
    StopFixedUpdates();  // a frozen shape has nothing left to do per step
}

void ShapeController::CheckLose() {
    Camera* camera = gameCamera.Get();
    SpriteRenderer* pic = shapePic.Get();
    if (!camera || !pic) return;
    float bottom = camera->GetTransform().GetPosition().y - WKConstants::SCREEN_HEIGHT / 2;
    // The top edge is tested, so the run is lost only when the whole picture is under the view,
    // not when part of it dips out.
    if (pic->GetBounds().yMax < bottom)
        if (PlayState* play = PlayState::GetInstance()) play->Lose(true);
}

void ShapeController::ColorTo(Color target, float duration, float delay) {
    if (SpriteRenderer* pic = shapePic.Get()) TweenColor(*pic, target, duration).SetEase(Ease::Linear).SetDelay(delay);
}

void ShapeController::StopColorTweens() {
    if (SpriteRenderer* pic = shapePic.Get()) Tweens().Kill(*pic);
}

void ShapeController::GoFromNextToHand() {
    SpriteRenderer* pic = shapePic.Get();
    if (!pic) return;
    pic->SetColor(colorScheme.WithAlpha(0));
    ColorTo(PictureBase(), 0.3f);
}

void ShapeController::Fall() {
    spawned = true;
    if (Rigidbody2D* b = body.Get()) b->SetBodyType(RigidbodyType2D::Dynamic);
    if (noTimeToAimBlinking) {
        // Cleared first, or FixedUpdate would overwrite the colour at each step and hide the tween
        // back to the base.
        noTimeToAimBlinking = false;
        ColorTo(PictureBase(), 0.1f);
    }
}

void ShapeController::ShowPerfectBlinking() {
    if (special || !Night()) return;
    ColorTo(Plus(colorScheme, 0.5f), 0.2f);
    // The delay equals the first tween's length, so the way back starts as the brightening ends.
    ColorTo(colorScheme, 0.2f, 0.2f);
}

void ShapeController::BlinkGoalReached() {
    float b = Night() ? 0.5f : 0.3f;
    Color bright = special ? Color(0.5f, 0.5f, 0.5f, 1) : Plus(colorScheme, b);
    Color base = PictureBase();
    // Four tweens of 0.15 s queued by their delays: two flashes, done after 0.6 s.
    ColorTo(bright, 0.15f);
    ColorTo(base, 0.15f, 0.15f);
    ColorTo(bright, 0.15f, 0.3f);
    ColorTo(base, 0.15f, 0.45f);
}

void ShapeController::HighlightToYellow() {
    StopColorTweens();
    float b = Night() ? 0.7f : 0.4f;
    Color bright = special ? Color(1 - b, 1 - b, 1 - b, 1) : Plus(colorScheme, b);
    ColorTo(bright, 0.7f);
    ColorTo(PictureBase(), 0.7f, 0.7f);
}

void ShapeController::ShowPerfectWave() {
    SpriteRenderer* pic = shapePic.Get();
    if (!pic) return;
    SceneObject* wave = GetScene().CreateObject("perfect_wave", Object().Parent());
    wave->SetLayer(Object().Layer());
    Vec3 at = pic->GetTransform().GetPosition();
    wave->transform.SetPosition({at.x, at.y, at.z - 0.0001f});
    wave->transform.SetRotation(pic->GetTransform().GetRotation());
    // The wave hangs beside the shape and not under it, so the shape's own scale has to be
    // multiplied in.
    Vec3 scale = pic->GetTransform().GetLocalScale() * std::abs(GetTransform().GetLocalScale().x);
    wave->transform.SetLocalScale(scale);
    auto* copy = wave->AddComponent<SpriteRenderer>();
    if (pic->HasMesh()) copy->SetMesh(pic->GetMesh());
    else copy->SetPicture(pic->GetPicture());
    if (special) copy->SetColor({1, 1, 1, 0.5f});
    else if (Night()) copy->SetColor(Plus(colorScheme, 0.3f).WithAlpha(0.6f));
    else copy->SetColor(Plus(colorScheme, 0.05f).WithAlpha(0.5f));

    // It ends 140 units wider and taller than the picture.
    Rect bounds = pic->GetBounds();
    // A picture 280 wide and 70 high grows by 1.5 across and 3 upwards, 140 units each way. The
    // floor of 1 avoids a division by zero for an empty picture.
    Vec3 grown{scale.x * (1 + 140 / std::max(1.0f, bounds.Width())), scale.y * (1 + 140 / std::max(1.0f, bounds.Height())),
               scale.z};
    TweenAlpha(*copy, 0, 1.1f);
    Ref<SceneObject> doomed(wave);
    Tweens().ScaleLocal(wave->transform, grown, 1.1f).OnComplete([doomed] {
        if (doomed) doomed->GetScene().Destroy(doomed.Get());
    });
}

void ShapeController::Hide() {
    Tweens().ScaleLocal(GetTransform(), 1.2f, 0.3f);
    // The body goes at once, so the fading shape no longer takes part in the physics.
    if (Rigidbody2D* b = body.Get()) GetScene().Destroy(b);
    if (SpriteRenderer* pic = shapePic.Get()) {
        Ref<SceneObject> doomed(&Object());
        TweenAlpha(*pic, 0, 0.3f).OnComplete([doomed] {
            if (doomed) doomed->GetScene().Destroy(doomed.Get());
        });
    } else {
        // With no picture there is no fade whose end could remove the object, so it goes now.
        GetScene().Destroy(&Object());
    }
}

void ShapeController::SetBonus() {
    if (SpriteRenderer* pic = shapePic.Get()) pic->SetColor(colorScheme);
    // Set before the trail is made, so a shape whose trail is missing still counts as a bonus in
    // the resting rules.
    isBonus = true;
    SceneObject* trailObject = WKUtils::CreateResource("bonus_trail");
    if (!trailObject) return;
    TrailRenderer* trail = trailObject->GetComponentInChildren<TrailRenderer>(true);
    if (!trail) return;
    float width = shapePic ? shapePic->GetBounds().Width() : 100;
    trail->SetStartWidth(width);
    trail->SetEndWidth(width);
    trailObject->transform.SetParent(&GetTransform(), false);
    trailObject->transform.SetLocalPosition({0, 0, 0.1f});
    trailRenderer = trail;
}

void ShapeController::SpawnBurnParticle() {
    if (PlayState* play = PlayState::GetInstance()) play->SpawnBurnParticle(*this);
}

}  // namespace stackora
