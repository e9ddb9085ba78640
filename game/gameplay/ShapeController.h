#pragma once
// One piece of the tower. Physics step by physics step it decides when a falling
// shape has come to rest, freezes it and tells the play state whether the landing
// was perfect; it also notices a shape that fell out of view, makes collision
// sounds, haptics and debris, and plays the shape's colour effects.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Camera;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
class PolygonCollider2D;

class ShapeController : public Component {
public:
    void Awake() override;
    void FixedUpdate(float step) override;
    void OnCollisionEnter(const Collision& collision) override;

    void SetColorScheme(Color c) { colorScheme = c; }
    Color GetColor() const { return colorScheme; }
    void SetCamera(Camera* cam);
    void Burn() { burned = true; }
    bool IsBurning() const { return burned; }
    void SetBonus();
    bool IsBonus() const { return isBonus; }
    void NoTimeToAimBlinking() { noTimeToAimBlinking = true; }
    Color GetAimColor() const { return special ? specialColor : colorScheme; }
    bool IsConvertedToStatic() const { return convertedToStatic; }
    // Marks the shape frozen into the tower: no more per-step work (ConvertToStatic
    // does this; a tower built by hand, as benchmarks do, calls it directly).
    void MarkFrozen();

    void GoFromNextToHand();
    void Fall();
    void Hide();
    void ShowPerfectWave();
    void ShowPerfectBlinking();
    void BlinkGoalReached();
    void HighlightToYellow();
    void SpawnBurnParticle();

    SpriteRenderer* Picture() const { return shapePic.Get(); }
    Rigidbody2D* Body() const { return body.Get(); }
    PolygonCollider2D* Collider() const;

    // Tolerances of the rest test.
    static constexpr float customLinearSpeedTolerance = 1.0f / 6.0f;
    static constexpr float customAngularSpeedTolerance = 1.0f / 75.0f;
    // Samples the rest test compares (the newest and the six before it).
    static constexpr size_t REST_SAMPLES = 7;

    // Template values.
    Color buttonColor = Color::White();
    float aimOffsetY = 0;
    Ref<SpriteRenderer> shapePic;
    bool special = false;
    Color specialColor = Color::White();

    // Per shape.
    Ref<Rigidbody2D> body;
    Color colorScheme = Color::White();
    float sleepTime = 0.12f;
    float waitTime = 0;
    float timeBeforeCanCheckSleep = 0;
    bool spawned = false;
    float liveTime = 0;
    Ref<Camera> gameCamera;
    bool convertedToStatic = false;
    bool noTimeToAimBlinking = false;
    float blinkTime = 0;
    bool burned = false;
    float nextParticleTime = 0;
    float burnTime = 0;
    std::vector<Vec3> positions;
    std::vector<float> rotations;
    float correction = 1;
    bool trailDestroying = false;
    float collisionTime = 0;
    bool wasCollision = false;
    float lastSoundTime = -10000;
    Vec3 previousVelocity;
    float previousAngularVelocity = 0;
    Vec2 lastCollisionPosition{0, 0};
    bool isBonus = false;
    Ref<TrailRenderer> trailRenderer;

private:
    void CheckSleep(float step);
    void CheckLose();
    void ConvertToStatic();
    void UpdateCorrection(int contacts);
    void DetachTrail();
    // Colour tweens of the picture, linear, each `duration` long starting at `delay`.
    void ColorTo(Color target, float duration, float delay = 0);
    void StopColorTweens();
    Color PictureBase() const { return special ? Color::White() : colorScheme; }
};

}  // namespace stackora
