#pragma once
// A handle to one tween, as the tween makers of the TweenManager return it.
//
// The manager owns every tween and frees it once it has ended (reached its end,
// been completed or killed, or lost its target). A handle owns nothing: it is the
// tween's id and a weak link to its manager, so it may be copied and kept for as
// long as anyone likes. Once the tween has ended, or its manager is gone, the
// handle reads as not active and every operation on it does nothing; ids are
// never reused, so a kept handle never reaches a later tween.
//
//   TweenHandle fade = TweenAlpha(sprite, 0, 0.3f).SetDelay(0.1f).OnComplete(done);
//   ...
//   if (fade.IsActive()) fade.Kill();

#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace stackora {

class Tween;
class TweenManager;

class TweenHandle {
public:
    // A handle to no tween: never active.
    TweenHandle() = default;

    // Whether the tween is still live: running, or waiting for its delay.
    bool IsActive() const;
    // Ends the tween where it is, without callbacks.
    void Kill() const;
    // Jumps the tween to its end value (reading its start first if it has not
    // started) and runs its step and completion callbacks.
    void Complete() const;

    // Settings, chainable; meant right after the tween is made (it has not run yet).
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetEase(Ease ease) const;
    // The end value becomes an amount added to the start value (degrees for rotations).
    TweenHandle SetRelative(bool relative = true) const;
    // Runs after the value is applied, on every update of the running tween (and on Complete).
    TweenHandle OnUpdate(std::function<void()> callback) const;
    // Runs once when the tween reaches its end, by time or by Complete; never after Kill.
    TweenHandle OnComplete(std::function<void()> callback) const;

    uint64_t Id() const { return id_; }

private:
    friend class TweenManager;
    TweenHandle(TweenManager& manager, uint64_t id);
    // The live tween, or null once it has ended or its manager is gone.
    Tween* Live() const;

    Ref<TweenManager> manager_;
    uint64_t id_ = 0;
};

}  // namespace stackora
