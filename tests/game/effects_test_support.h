#pragma once
// A play state in English with test slabs in the hand, and ways to find the effects
// it makes.

#include <cmath>
#include <string>
#include <vector>

#include "game/text_sound/WKStringManager.h"
#include "play_test_support.h"

namespace stackora::testing {

inline void PlayIn(Language language) { WKStringManager::GetInstance().UseLanguage(language); }

class EffectsTest : public GameTest {
protected:
    void SetUp() override {
        StartRun();
        GameData::GetInstance().data.needShowTutorial = false;
        PlayIn(Language::eng);
        UseOnlyShape(Play(), "shapes/test_slab");
        Frames(30);
    }

    // Drops the shape in hand straight down and waits until the next one is in hand.
    void DropAndLand() {
        ShapeController* shape = Play().spawnedShape.Get();
        ASSERT_NE(shape, nullptr);
        Drop(0);
        ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape && Play().spawnedShape.Get() != shape; }));
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }

    // Components of a kind on objects not being destroyed, in scene order (the newest last).
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> found;
        engine->GetScene().ForEachObject([&](SceneObject& object) {
            if (object.IsBeingDestroyed()) return;
            if (T* t = object.GetComponent<T>()) found.push_back(t);
        });
        return found;
    }
    int LiveNamed(const std::string& name) {
        int n = 0;
        engine->GetScene().ForEachObject([&](SceneObject& object) {
            if (object.Name() == name && !object.IsBeingDestroyed()) ++n;
        });
        return n;
    }
};

}  // namespace stackora::testing
