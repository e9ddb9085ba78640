/*
 * Checks the tween helpers that take a component without a manager, on a sprite, a label and a
 * camera sharing one object. The frames stop first midway, where the camera size must lie between
 * its ends, then run past the half second so the values must equal their ends exactly.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"

using namespace stackora;

TEST(ComponentTweens, FadesKeepTheColourAndColourTweensReachTheirEnd) {
    Engine engine;
    SceneObject* o = engine.GetScene().CreateObject("o");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    auto* label = o->AddComponent<TextLabel>();
    auto* camera = o->AddComponent<Camera>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    label->SetColor({1, 0, 0, 0});
    camera->SetOrthographicSize(500);

    TweenAlpha(*sprite, 0, 0.5f);
    TweenColor(*label, {0, 1, 0, 1}, 0.5f);
    TweenOrthographicSize(*camera, 1000, 0.5f).SetEase(Ease::Linear);
    // Runs beside the fade on the same sprite: the colour's alpha must end at 0 and the material's
    // at 0.25.
    TweenMaterialAlpha(*sprite, 0.25f, 0.5f);
    for (int i = 0; i < 15; ++i) engine.RunFrame(1.0f / 60);
    EXPECT_GT(camera->GetOrthographicSize(), 500);
    EXPECT_LT(camera->GetOrthographicSize(), 1000);
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0f / 60);

    EXPECT_EQ(sprite->GetColor(), Color(0.2f, 0.4f, 0.6f, 0));
    EXPECT_EQ(label->GetColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(camera->GetOrthographicSize(), 1000);
    EXPECT_EQ(sprite->GetMaterialColor().a, 0.25f);
    // Each renderer is its own target.
    EXPECT_FALSE(engine.Tweens().IsTweening(*sprite));
}
