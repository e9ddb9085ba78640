#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps to how far
// its value has gone. Every curve passes through (0, 0) and (1, 1); back and elastic
// overshoot on the way.

#include <optional>
#include <string_view>

#include "engine/resources/EnumNames.h"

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

// Resource files name the curves "outBack", "inOutQuad", ... (EnumFromName<Ease> reads them).
STACKORA_ENUM(Ease, {"linear", Ease::Linear},
              {"inQuad", Ease::InQuad}, {"outQuad", Ease::OutQuad}, {"inOutQuad", Ease::InOutQuad},
              {"inCubic", Ease::InCubic}, {"outCubic", Ease::OutCubic}, {"inOutCubic", Ease::InOutCubic},
              {"inQuart", Ease::InQuart}, {"outQuart", Ease::OutQuart}, {"inOutQuart", Ease::InOutQuart},
              {"inSine", Ease::InSine}, {"outSine", Ease::OutSine}, {"inOutSine", Ease::InOutSine},
              {"inExpo", Ease::InExpo}, {"outExpo", Ease::OutExpo}, {"inOutExpo", Ease::InOutExpo},
              {"inCirc", Ease::InCirc}, {"outCirc", Ease::OutCirc}, {"inOutCirc", Ease::InOutCirc},
              {"inBack", Ease::InBack}, {"outBack", Ease::OutBack}, {"inOutBack", Ease::InOutBack},
              {"inElastic", Ease::InElastic}, {"outElastic", Ease::OutElastic}, {"inOutElastic", Ease::InOutElastic},
              {"inBounce", Ease::InBounce}, {"outBounce", Ease::OutBounce}, {"inOutBounce", Ease::InOutBounce});

// The curve's name in resource files ("outBack"), for messages.
std::string_view EaseName(Ease ease);

}  // namespace stackora
