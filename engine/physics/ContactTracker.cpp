/*
 * Counts touching fixture contacts per unordered pair of colliders and queues an Enter when a
 * count leaves zero, unless the pair was suspended. Box2D calls BeginContact and EndContact, the
 * latter also while fixtures are being destroyed, and the rebuild depth then decides whether a
 * pair that falls to zero is suspended or erased. After the step, DropSuspendedPairs clears the
 * pairs that did not return and TakeEnters hands over the queue.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider2D.h"

namespace stackora {

Collider2D* ContactTracker::ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// std::less orders unrelated pointers, which plain < does not promise, so (a, b) and (b, a) find
// the same entry.
ContactTracker::Key ContactTracker::KeyOf(const Collider2D* a, const Collider2D* b) {
    return std::less<const Collider2D*>()(a, b) ? Key{a, b} : Key{b, a};
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    Pair& pair = pairs_[KeyOf(a, b)];
    // With two fixtures against one the count goes 0, 1, 2: the first contact queues the Enter,
    // the second stops here.
    if (++pair.touching > 1) return;
    if (pair.suspended) {
        pair.suspended = false;
        --suspendedCount_;
        return;
    }
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    enters_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), trigger});
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    auto it = pairs_.find(KeyOf(a, b));
    if (it == pairs_.end()) return;
    if (--it->second.touching > 0) return;
    if (rebuildDepth_ > 0) {
        if (!it->second.suspended) ++suspendedCount_;
        it->second.suspended = true;
    } else {
        if (it->second.suspended) --suspendedCount_;
        pairs_.erase(it);
    }
}

void ContactTracker::DropSuspendedPairs() {
    if (suspendedCount_ == 0) return;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.suspended && it->second.touching == 0) {
            it = pairs_.erase(it);
            --suspendedCount_;
        } else {
            ++it;
        }
    }
}

void ContactTracker::Forget(const Collider2D& collider) {
    if (suspendedCount_ == 0) return;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.lo == &collider || it->first.hi == &collider) {
            if (it->second.suspended) --suspendedCount_;
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

const std::vector<ContactTracker::Enter>& ContactTracker::TakeEnters() {
    taken_.clear();
    // Emptying taken_ first means the swap leaves enters_ empty for the next step.
    taken_.swap(enters_);
    return taken_;
}

}  // namespace stackora
