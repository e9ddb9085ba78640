#include "game/frame/WKTimer.h"

namespace stackora {

WKTimer::WKTimer(std::function<void()> callback_, float time_, int count_)
    : callback(std::move(callback_)), time(time_), count(count_), loop(count_ == -1) {}

void WKTimer::UpdateLogic(float dt) {
    liveTime += dt;
    if (liveTime <= time) return;
    if (!killed && callback) {
        // The callback may kill this timer or even drop the state; keep a copy alive.
        auto action = callback;
        action();
    }
    liveTime = 0;  // the overshoot is dropped
    if (!loop) {
        --count;
        if (count <= 0) killed = true;
    }
}

}  // namespace stackora
