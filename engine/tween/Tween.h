#pragma once
// One tween: a value of a transform or a component moving, after a delay and over a
// duration, from where it is when the tween starts to where it was told to go, along
// an easing curve. The end value is fixed when the tween is made; the start value is
// read when its delay has passed, so a tween always runs from the value it finds.
// The TweenManager makes, runs and owns tweens; others reach one through its
// TweenHandle.

#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace stackora {

class SceneObject;

class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

protected:
    // `component` is the target when it is a component (null for a transform); either
    // way the tween dies with `object`.
    Tween(const void* key, SceneObject& object, Component* component, float duration);
    virtual void ReadStart() = 0;
    // `atEnd` applies the exact end value, whatever the curve gives at 1.
    virtual void Apply(float eased, bool atEnd) = 0;
    bool relative_ = false;

private:
    friend class TweenManager;
    friend class TweenHandle;
    bool IsTargetAlive() const;
    // The settings a TweenHandle passes on.
    void SetDelay(float seconds);
    void SetEase(Ease ease) { ease_ = ease; }
    void SetRelative(bool relative) { relative_ = relative; }
    void OnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }
    void OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

    uint64_t id_ = 0;  // set by the manager; never reused
    const void* key_;
    Ref<SceneObject> object_;
    Ref<Component> component_;
    bool targetsComponent_;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;  // time since the first update, delay included
    Ease ease_ = DEFAULT_EASE;
    bool started_ = false;
    bool finished_ = false;  // completed or killed; freed at the end of the next update
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                     std::same_as<T, Color>;

// A tween of any value reached through a getter and a setter.
template <TweenValue T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(const void* key, SceneObject& object, Component* component, Getter get, Setter set, T end,
               float duration)
        : Tween(key, object, component, duration), get_(std::move(get)), set_(std::move(set)), end_(end),
          amount_(end) {}

private:
    void ReadStart() override {
        start_ = get_();
        if (relative_) end_ = start_ + amount_;
    }
    void Apply(float eased, bool atEnd) override { set_(atEnd ? end_ : Lerp(start_, end_, eased)); }

    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    T amount_;  // the value given when made: the end, or what a relative tween adds
};

}  // namespace stackora
