#pragma once
// Small physics scenes for the physics tests and the benchmarks: boxes and
// outlines with real bodies and colliders, and a tower like the game builds.

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

namespace stackora::physics_scenes {

// The world settings the game plays with.
constexpr Vec2 GAME_GRAVITY{0, -2735.5186f};
inline void UseGameSettings(PhysicsWorld& world) {
    world.SetGravity(GAME_GRAVITY);
    world.SetVelocityIterations(10);
    world.SetPositionIterations(10);
}

// A counter-clockwise rectangle centred on the origin.
inline std::vector<Vec2> RectPath(Vec2 size) {
    float w = size.x / 2, h = size.y / 2;
    return {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
}

// An object with a polygon collider and, unless `body` is empty, a Rigidbody2D of that type.
inline SceneObject* MakeShape(Scene& scene, const std::string& name, Vec2 position, std::vector<Vec2> path,
                              std::optional<RigidbodyType2D> body = RigidbodyType2D::Dynamic, float rotation = 0) {
    SceneObject* object = scene.CreateObject(name);
    object->transform.SetPosition(Vec3(position));
    object->transform.SetRotation(rotation);
    if (body) object->AddComponent<Rigidbody2D>()->SetBodyType(*body);
    object->AddComponent<PolygonCollider2D>()->SetPoints(std::move(path));
    return object;
}

inline SceneObject* MakeBox(Scene& scene, const std::string& name, Vec2 position, Vec2 size,
                            std::optional<RigidbodyType2D> body = RigidbodyType2D::Dynamic) {
    return MakeShape(scene, name, position, RectPath(size), body);
}

// A pedestal and `landed` static boxes stacked on it with small offsets (the
// tower of a long run), and `falling` dynamic boxes dropping from above it.
inline void BuildTower(Scene& scene, int landed, int falling) {
    constexpr Vec2 SHAPE{160, 90};
    MakeBox(scene, "pedestal", {0, -400}, {500, 200}, std::nullopt);
    float y = -300 + SHAPE.y / 2;
    for (int i = 0; i < landed; ++i, y += SHAPE.y)
        MakeBox(scene, "landed" + std::to_string(i), {static_cast<float>(i % 5 - 2) * 12, y}, SHAPE,
                RigidbodyType2D::Static);
    for (int i = 0; i < falling; ++i)
        MakeBox(scene, "falling" + std::to_string(i), {static_cast<float>(i % 3 - 1) * 40, y + 300 + i * 150.0f},
                SHAPE);
}

}  // namespace stackora::physics_scenes
