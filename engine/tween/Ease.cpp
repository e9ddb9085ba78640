/*
 * Computes the easing curves from one "in" function per family. ApplyEase splits the enum value
 * into a family and a mode, then gets the out and in-out forms by mirroring and halving the "in"
 * curve, so a new family needs only its formula and its three enum entries.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace stackora {

namespace {

// The order must match the families in Ease, since ApplyEase casts a computed index to this type.
enum class Family { Quad, Cubic, Quart, Sine, Expo, Circ, Back, Elastic, Bounce };
enum class Mode { In, Out, InOut };

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;
// In-out back and elastic are gentler than two halves of the plain curves would be.
constexpr float IN_OUT_BACK_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float IN_OUT_ELASTIC_PERIOD = 0.45f;

// Four parabolas that meet at height 1, because n equals d squared. The second is centred on 1.5 /
// d and bottoms out at 0.75; the later dips are shallower, and t = 1 gives exactly 1 on paper.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The "in" curve of a family; `inOut` picks the variants the in-out form uses.
float In(Family family, float t, bool inOut) {
    switch (family) {
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Sine: return 1 - std::cos(t * PI / 2);
        // The formula alone would give 2^-10 at 0, a small jump at the start.
        case Family::Expo: return t <= 0 ? 0 : std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Family::Back: {
            float s = inOut ? IN_OUT_BACK_OVERSHOOT : BACK_OVERSHOOT;
            // The cubic is 1 at t = 1 for any s; with the plain overshoot it first dips to about
            // -0.1.
            return (s + 1) * t * t * t - s * t * t;
        }
        case Family::Elastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            float period = inOut ? IN_OUT_ELASTIC_PERIOD : ELASTIC_PERIOD;
            // The quarter-period shift puts the sine at -1 when t = 1, so the swing grows into the
            // end value.
            return -std::exp2(10 * t - 10) * std::sin((t - 1 - period / 4) * 2 * PI / period);
        }
        case Family::Bounce: return 1 - OutBounce(1 - t);
    }
    return t;
}



}  // namespace

float ApplyEase(Ease ease, float t) {
    t = Clamp01(t);
    if (ease == Ease::Linear) return t;
    // OutBack is 20, so index 19 gives family 6 (Back) and mode 1 (Out).
    int index = static_cast<int>(ease) - 1;
    auto family = static_cast<Family>(index / 3);
    switch (static_cast<Mode>(index % 3)) {
        case Mode::In: return In(family, t, false);
        case Mode::Out: return 1 - In(family, 1 - t, false);
        case Mode::InOut:
            // For InOutQuad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
            return t < 0.5f ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [name, value] : StackoraEnumNames(ease))
        if (value == ease) return name;
    return "linear";
}

}  // namespace stackora
