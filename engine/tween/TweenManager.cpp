/*
 * Owns the tweens and drives them from creation to removal. New ones wait in added_ until Update
 * moves them to running_, advances each one and frees those that are finished. Killing or
 * completing a tween elsewhere only sets finished_, so references held further up the call stack
 * stay valid while callbacks run. The makers below wrap a transform's accessors and hand the tween
 * to Add.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/JumpTween.h"

namespace stackora {

// The only place ids are given out. They start at 1, so the 0 of an empty handle matches no tween,
// and they must keep growing because FindLive searches by order.
TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    tween->id_ = ++lastId_;
    added_.push_back(std::move(tween));
    return TweenHandle(*this, lastId_);
}

Tween* TweenManager::FindLive(uint64_t id) const {
    // Both lists are in order of making, so in order of id, and every id in added_
    // is newer than those in running_.
    const auto& list = !added_.empty() && id >= added_.front()->id_ ? added_ : running_;
    // Removing finished tweens leaves gaps but keeps the order, so a binary search still works.
    auto it = std::lower_bound(list.begin(), list.end(), id, [](const auto& tween, uint64_t wanted) {
        return tween->id_ < wanted;
    });
    // A tween that is finished or has lost its target counts as gone, even though it stays in the
    // list until the next clean-up.
    if (it == list.end() || (*it)->id_ != id || (*it)->finished_ || !(*it)->IsTargetAlive()) return nullptr;
    return it->get();
}

template <class Fn>
void TweenManager::ForEachTween(Fn&& visit) {
    // Callbacks may append to added_ (and move it), so re-read by index every time.
    size_t runningCount = running_.size(), addedCount = added_.size();
    // The tweens are held by pointer, so the reference given to visit stays good when a vector
    // grows. With both counts fixed beforehand, a callback that keeps making tweens cannot prolong
    // the walk.
    for (size_t i = 0; i < runningCount; ++i) visit(*running_[i]);
    for (size_t i = 0; i < addedCount; ++i) visit(*added_[i]);
}

void TweenManager::Update(float dt) {
    // A nested update would erase from running_ while the outer one is still walking it.
    if (busy_ > 0) {
        Log::Error("TweenManager::Update called from a tween callback; ignored");
        return;
    }
    ++busy_;
    // Appending at the end keeps running_ in order of id. It also means that of two tweens writing
    // the same value, the later made one wins.
    for (auto& tween : added_) running_.push_back(std::move(tween));
    added_.clear();
    // Tweens made from here on wait in added_, so running_ keeps its size during the walk.
    for (size_t i = 0; i < running_.size(); ++i)
        if (!running_[i]->finished_) Advance(*running_[i], dt);
    --busy_;
    // The one place where tweens are freed, after the walk and its callbacks are over.
    std::erase_if(running_, [](const auto& tween) { return tween->finished_; });
}

// One step of one tween: wait out the delay, read the start once, apply the eased value, then run
// the callbacks. The target is checked again before each callback, because the setter or the
// callback before it may have destroyed it.
void TweenManager::Advance(Tween& tween, float dt) {
    if (!tween.IsTargetAlive()) {
        tween.finished_ = true;
        return;
    }
    tween.elapsed_ += dt;
    if (tween.elapsed_ < tween.delay_) return;
    if (!tween.started_) {
        tween.started_ = true;
        tween.ReadStart();
    }
    // Time beyond the delay counts at once: with a delay of 0.5, a duration of 2 and 1.5 elapsed,
    // progress is 0.5, which OutQuad turns into 0.75. A duration of 0 goes straight to the end and
    // avoids the division.
    float progress = tween.duration_ > 0 ? (tween.elapsed_ - tween.delay_) / tween.duration_ : 1;
    bool atEnd = progress >= 1;
    tween.Apply(ApplyEase(tween.ease_, progress), atEnd);
    if (tween.onUpdate_ && tween.IsTargetAlive()) tween.onUpdate_();
    // The step callback may have killed or completed this tween already.
    if (!atEnd || tween.finished_) return;
    // Marked before the callback, so inside it the tween already reads as ended and a follow-up on
    // the same target can be made.
    tween.finished_ = true;
    if (tween.onComplete_ && tween.IsTargetAlive()) tween.onComplete_();
}

// Callers raise busy_ around this, as its callbacks may run any code.
void TweenManager::CompleteNow(Tween& tween) {
    tween.finished_ = true;  // first, so a callback completing the same target skips it
    if (!tween.IsTargetAlive()) return;
    // A tween still in its delay has no start yet, and a relative one needs it to work out its end
    // value.
    if (!tween.started_) {
        tween.started_ = true;
        tween.ReadStart();
    }
    tween.Apply(1, true);
    if (tween.onUpdate_ && tween.IsTargetAlive()) tween.onUpdate_();
    if (tween.onComplete_ && tween.IsTargetAlive()) tween.onComplete_();
}

// Needs no busy_, since setting a flag runs no callbacks.
void TweenManager::KillKey(const void* key) {
    ForEachTween([key](Tween& tween) {
        if (tween.key_ == key) tween.finished_ = true;
    });
}

// Tweens that a callback makes on the same target are left running, as the walk covers only those
// present at its start.
void TweenManager::CompleteKey(const void* key) {
    ++busy_;
    ForEachTween([this, key](Tween& tween) {
        if (tween.key_ == key && !tween.finished_) CompleteNow(tween);
    });
    --busy_;
}

bool TweenManager::IsTweeningKey(const void* key) const {
    // Both lists are checked, so a tween counts from the moment it is made, before its first
    // update.
    auto live = [key](const auto& tween) {
        return tween->key_ == key && !tween->finished_ && tween->IsTargetAlive();
    };
    return std::any_of(running_.begin(), running_.end(), live) || std::any_of(added_.begin(), added_.end(), live);
}

// Compares the owning object instead of the key, which finds transform and component tweens alike.
void TweenManager::KillAllOn(const SceneObject& object) {
    ForEachTween([&object](Tween& tween) {
        if (tween.object_ == &object) tween.finished_ = true;
    });
}

// Transform tweens. The getters and setters hold the transform by reference; the
// tween only calls them while its object is alive.

TweenHandle TweenManager::MoveLocal(Transform& target, Vec3 end, float duration) {
    return To<Vec3>(
        target, [&target] { return target.GetLocalPosition(); },
        [&target](Vec3 p) { target.SetLocalPosition(p); }, end, duration);
}

TweenHandle TweenManager::Move(Transform& target, Vec3 worldEnd, float duration) {
    return To<Vec3>(
        target, [&target] { return target.GetPosition(); }, [&target](Vec3 p) { target.SetPosition(p); },
        worldEnd, duration);
}

TweenHandle TweenManager::MoveLocalX(Transform& target, float x, float duration) {
    return To<float>(
        target, [&target] { return target.GetLocalPosition().x; },
        [&target](float v) {
            // Reads the position afresh on each step and changes x alone, so a MoveLocalY on the
            // same transform can run at the same time.
            Vec3 p = target.GetLocalPosition();
            target.SetLocalPosition({v, p.y, p.z});
        },
        x, duration);
}

TweenHandle TweenManager::MoveLocalY(Transform& target, float y, float duration) {
    return To<float>(
        target, [&target] { return target.GetLocalPosition().y; },
        [&target](float v) {
            Vec3 p = target.GetLocalPosition();
            target.SetLocalPosition({p.x, v, p.z});
        },
        y, duration);
}

TweenHandle TweenManager::RotateLocal(Transform& target, float degrees, float duration) {
    // A plain number, not an angle: 360 relative is one full turn, not none.
    return To<float>(
        target, [&target] { return target.GetLocalRotation(); },
        [&target](float d) { target.SetLocalRotation(d); }, degrees, duration);
}

// Angles are blended as plain numbers: a start read as 350 with an end of 10 turns back by 340
// degrees, not on by 20.
TweenHandle TweenManager::RotateLocalEuler(Transform& target, Vec3 degrees, float duration) {
    return To<Vec3>(
        target, [&target] { return target.GetLocalEulerAngles(); },
        [&target](Vec3 d) { target.SetLocalEulerAngles(d); }, degrees, duration);
}

TweenHandle TweenManager::ScaleLocal(Transform& target, float uniform, float duration) {
    return ScaleLocal(target, Vec3{uniform, uniform, uniform}, duration);
}

TweenHandle TweenManager::ScaleLocal(Transform& target, Vec3 scale, float duration) {
    return To<Vec3>(
        target, [&target] { return target.GetLocalScale(); }, [&target](Vec3 s) { target.SetLocalScale(s); },
        scale, duration);
}

TweenHandle TweenManager::ScaleLocalY(Transform& target, float y, float duration) {
    return To<float>(
        target, [&target] { return target.GetLocalScale().y; },
        [&target](float v) {
            // As with single-axis moves, the other two axes keep whatever they hold at that step.
            Vec3 s = target.GetLocalScale();
            target.SetLocalScale({s.x, v, s.z});
        },
        y, duration);
}

// Uses its own tween type because the hop is added on top of the blended value. It has the same
// key as the other tweens of this transform, so Kill and Complete reach it too.
TweenHandle TweenManager::JumpLocal(Transform& target, Vec3 end, float power, int jumps, float duration) {
    return Add(std::make_unique<JumpTween>(target, end, power, jumps, duration));
}

}  // namespace stackora
