#pragma once
// Makes and runs every tween. The engine calls Update once per frame with the frame's
// time scaled by the engine's time scale (Time.h), not by the state manager's; game
// code reaches the manager through Engine::Current().Tweens().
//
// A tween targets a transform or a component. Every maker returns a TweenHandle to
// set up, watch, kill or complete that one tween (see TweenHandle.h for how long it
// stays good); Kill, Complete and IsTweening act on all tweens of one target,
// KillAllOn on every tween of a scene object (its transform and its components). A
// tween whose target is destroyed ends silently. Callbacks may make, kill and
// complete tweens and destroy objects; tweens made during an update first run at
// the next one.

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace stackora {

// A Lifetime, so the handles it gives out can tell when it is gone.
class TweenManager : public Lifetime {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update(float dt);

    // Any value of a transform or a component, through a getter and a setter. They may
    // capture the target by reference: they are only called while it is alive.
    template <TweenValue T>
    TweenHandle To(Transform& target, std::type_identity_t<typename ValueTween<T>::Getter> get,
                   std::type_identity_t<typename ValueTween<T>::Setter> set, T end, float duration) {
        return Add(std::make_unique<ValueTween<T>>(&target, target.Object(), nullptr, std::move(get),
                                                   std::move(set), end, duration));
    }
    template <TweenValue T>
    TweenHandle To(Component& target, std::type_identity_t<typename ValueTween<T>::Getter> get,
                   std::type_identity_t<typename ValueTween<T>::Setter> set, T end, float duration) {
        return Add(std::make_unique<ValueTween<T>>(&target, target.Object(), &target, std::move(get),
                                                   std::move(set), end, duration));
    }
    // A component's own getter and setter, e.g.
    // To(sprite, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, Color::White(), 0.3f).
    template <class C, class G, class S, TweenValue T, class Arg>
        requires std::derived_from<C, Component> && std::derived_from<C, G> && std::derived_from<C, S>
    TweenHandle To(C& target, T (G::*get)() const, void (S::*set)(Arg), std::type_identity_t<T> end,
                   float duration) {
        return To<T>(
            static_cast<Component&>(target), [&target, get] { return (target.*get)(); },
            [&target, set](T value) { (target.*set)(value); }, end, duration);
    }

    // Ready-made transform tweens; rotations are degrees about z, added with SetRelative.
    TweenHandle MoveLocal(Transform& target, Vec3 end, float duration);
    TweenHandle Move(Transform& target, Vec3 worldEnd, float duration);
    TweenHandle MoveLocalX(Transform& target, float x, float duration);
    TweenHandle MoveLocalY(Transform& target, float y, float duration);
    TweenHandle RotateLocal(Transform& target, float degrees, float duration);
    TweenHandle RotateLocalEuler(Transform& target, Vec3 degrees, float duration);
    TweenHandle ScaleLocal(Transform& target, float uniform, float duration);
    TweenHandle ScaleLocal(Transform& target, Vec3 scale, float duration);
    TweenHandle ScaleLocalY(Transform& target, float y, float duration);
    // Hops to the local position `end` in `jumps` arcs `power` units high (JumpTween.h).
    TweenHandle JumpLocal(Transform& target, Vec3 end, float power, int jumps, float duration);

    // Removes the target's tweens without callbacks.
    void Kill(const Transform& target) { KillKey(&target); }
    void Kill(const Component& target) { KillKey(&target); }
    // Jumps the target's tweens to their end values (reading the start first where a
    // tween has not started yet) and runs their completion callbacks.
    void Complete(const Transform& target) { CompleteKey(&target); }
    void Complete(const Component& target) { CompleteKey(&target); }
    // Whether the target has a live tween, running or waiting for its delay.
    bool IsTweening(const Transform& target) const { return IsTweeningKey(&target); }
    bool IsTweening(const Component& target) const { return IsTweeningKey(&target); }
    // Kills the tweens of the object's transform and of all its components.
    void KillAllOn(const SceneObject& object);

private:
    friend class TweenHandle;
    TweenHandle Add(std::unique_ptr<Tween> tween);
    // The tween with this id that has not ended yet, or null.
    Tween* FindLive(uint64_t id) const;
    void Advance(Tween& tween, float dt);
    void CompleteNow(Tween& tween);
    void KillKey(const void* key);
    void CompleteKey(const void* key);
    bool IsTweeningKey(const void* key) const;
    // Visits the tweens that exist when it is called, by index, so callbacks may add more.
    template <class Fn>
    void ForEachTween(Fn&& visit);

    std::vector<std::unique_ptr<Tween>> running_;  // in order of making
    std::vector<std::unique_ptr<Tween>> added_;    // made since the last update began
    int busy_ = 0;                                 // Update or Complete under way: free nothing
    uint64_t lastId_ = 0;
};

}  // namespace stackora
