#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps to how far
// its value has gone. Every curve passes through (0, 0) and (1, 1); back and elastic
// overshoot on the way.

#include <optional>
#include <string_view>

namespace stackora {

// Linear, then each family as In, Out, InOut (the arithmetic in Ease.cpp relies on it).
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;
// Used by every tween that names no easing.
constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// The eased progress for `t` in [0, 1] (clamped).
float ApplyEase(Ease ease, float t);

// The enumerator's name ("OutBack"), as resource files write it.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace stackora
