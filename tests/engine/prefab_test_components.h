#pragma once
// Small components that prefab tests build from JSON: one field of every kind the
// loader fills, and markers to point references at.

#include <string>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora::test {

enum class Mood { calm, busy };
STACKORA_ENUM(Mood, {"calm", Mood::calm}, {"busy", Mood::busy});

struct TestMarker : Component {
    std::string tag;
};

// Registered with TestMarker as its base: "tag" is fillable through it.
struct TestSpecialMarker : TestMarker {};

struct TestProbe : Component {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec2 size;
    Vec3 offset;
    Color tint;
    std::vector<Color> tints;
    Mood mood = Mood::calm;
    std::vector<Mood> moods;
    std::vector<int> numbers;
    std::vector<bool> flags;
    Ref<SceneObject> target, self, rootRef;
    Ref<TestMarker> marker, picked;
    Ref<TestSpecialMarker> special;
    std::vector<Ref<TestMarker>> markers;
    std::vector<Ref<SceneObject>> targets;
    std::vector<PrefabRef> shapes;
    PrefabRef single;

    // What Awake saw, and that the per-frame hook was registered.
    int awakeCalls = 0, countAtAwake = -1, updates = 0;
    SceneObject* targetAtAwake = nullptr;
    TestMarker* markerAtAwake = nullptr;
    void Awake() override {
        ++awakeCalls;
        countAtAwake = count;
        targetAtAwake = target.Get();
        markerAtAwake = marker.Get();
    }
    void Update(float) override { ++updates; }
};

}  // namespace stackora::test
