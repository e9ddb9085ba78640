#pragma once
// The game's delay: fires its callback once its time has passed (strictly), `count`
// times, or for ever with count -1. It only counts in normal updates, so a timer of a
// covered state waits until that state is on top again.

#include <functional>

#include "game/frame/IUpdatable.h"

namespace stackora {

class WKTimer : public EmptyUpdatable {
public:
    WKTimer(std::function<void()> callback, float time, int count);
    void UpdateLogic(float dt) override;
    void SetTickTime(float t) { time = t; }

    std::function<void()> callback;
    float time;
    int count;
    bool loop;
};

}  // namespace stackora
