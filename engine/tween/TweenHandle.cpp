/*
 * Looks the tween up by id through its manager on every call, so no tween pointer is kept between
 * calls. Ending a tween here only marks it, and settings on an ended one are dropped without a
 * message.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenManager.h"

namespace stackora {

TweenHandle::TweenHandle(TweenManager& manager, uint64_t id) : manager_(&manager), id_(id) {}

Tween* TweenHandle::Live() const {
    TweenManager* manager = manager_.Get();
    return manager ? manager->FindLive(id_) : nullptr;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

void TweenHandle::Kill() const {
    // Only the flag is set, since this may run inside the tween's own callback; the manager frees
    // the tween in its next clean-up.
    if (Tween* tween = Live()) tween->finished_ = true;
}

void TweenHandle::Complete() const {
    Tween* tween = Live();
    if (!tween) return;
    TweenManager& manager = *manager_.Get();
    // While busy_ is raised, an Update called from a callback is refused, so the tween cannot be
    // freed under CompleteNow.
    ++manager.busy_;
    manager.CompleteNow(*tween);
    --manager.busy_;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (Tween* tween = Live()) tween->SetDelay(seconds);
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (Tween* tween = Live()) tween->SetEase(ease);
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    if (Tween* tween = Live()) tween->SetRelative(relative);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (Tween* tween = Live()) tween->OnUpdate(std::move(callback));
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (Tween* tween = Live()) tween->OnComplete(std::move(callback));
    return *this;
}

}  // namespace stackora
