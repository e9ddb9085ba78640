#pragma once
// Turns Box2D's per-fixture contacts into per-collider events. One collider may
// be several fixtures; a pair of colliders is touching while any of their fixture
// contacts touches, and it gets one Enter when the first one starts.
//
// Rebuilding a collider's fixtures (a change of scale or of body type) destroys
// its contacts and Box2D makes them again on the next step. The colliders never
// separated, so while a rebuild runs, pairs that lose their last contact are only
// suspended; a suspended pair that touches again in the next step carries on
// without a new Enter, and one that does not is dropped.

#include <box2d/box2d.h>

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace stackora {

class Collider2D;

class ContactTracker : public b2ContactListener {
public:
    struct Enter {
        Ref<Collider2D> a, b;
        bool trigger = false;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Brackets fixture rebuilds; may nest.
    void BeginRebuild() { ++rebuildDepth_; }
    void EndRebuild() { --rebuildDepth_; }
    // After a step: pairs suspended before it that did not touch again have separated.
    void DropSuspendedPairs();
    // A collider whose fixtures are gone for good keeps no suspended pairs
    // (its address may be reused by a new collider).
    void Forget(const Collider2D& collider);

    // The Enters since the last call; valid until the next one (the two lists
    // trade places, so neither allocates again once grown).
    const std::vector<Enter>& TakeEnters();

    static Collider2D* ColliderOf(b2Fixture* fixture);

private:
    struct Key {
        const Collider2D* lo;
        const Collider2D* hi;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.lo) * 31 + std::hash<const void*>()(k.hi);
        }
    };
    struct Pair {
        int touching = 0;  // touching fixture contacts between the two colliders
        bool suspended = false;
    };
    static Key KeyOf(const Collider2D* a, const Collider2D* b);

    std::unordered_map<Key, Pair, KeyHash> pairs_;
    std::vector<Enter> enters_;
    std::vector<Enter> taken_;
    int rebuildDepth_ = 0;
    int suspendedCount_ = 0;
};

}  // namespace stackora
