/*
 * Checks the easing curves first by shared properties, such as their end points and the symmetry
 * between In, Out and InOut, then by single points worked out by hand, and last by looking them up
 * by name. The loops treat the enum as an index, so they rely on its values running from 0 to
 * EASE_COUNT - 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

using namespace stackora;

namespace {
Ease EaseAt(int index) { return static_cast<Ease>(index); }
}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < EASE_COUNT; ++i) {
        SCOPED_TRACE(std::string(EaseName(EaseAt(i))));
        EXPECT_NEAR(ApplyEase(EaseAt(i), 0), 0, 1e-5f);
        EXPECT_NEAR(ApplyEase(EaseAt(i), 1), 1, 1e-5f);
    }
}

// Out is In played backwards, and InOut is In then Out at double speed: a wrong sign
// or a swapped branch in any family breaks one of these.
TEST(Ease, OutMirrorsInAndInOutJoinsThemAtTheMiddle) {
    // From InQuad on, the enum must hold triples in the order In, Out, InOut. A curve inserted out
    // of that order would make this loop compare unrelated functions.
    for (int first = static_cast<int>(Ease::InQuad); first < EASE_COUNT; first += 3) {
        Ease in = EaseAt(first), out = EaseAt(first + 1), inOut = EaseAt(first + 2);
        SCOPED_TRACE(std::string(EaseName(in)));
        EXPECT_NEAR(ApplyEase(inOut, 0.5f), 0.5f, 1e-5f);
        for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
            EXPECT_NEAR(ApplyEase(out, t), 1 - ApplyEase(in, 1 - t), 1e-5f) << "t=" << t;
            EXPECT_NEAR(ApplyEase(inOut, t) + ApplyEase(inOut, 1 - t), 1, 1e-5f) << "t=" << t;
        }
    }
}

TEST(Ease, CurvesHaveTheirUsualShape) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InExpo is 2 to the power -5 = 1/32, and
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 1.0f / 32},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},   // dips below the start before leaving
        {Ease::OutBack, 0.5f, 1.0876975f},   // overshoots the end before settling
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutQuad, 0.25f, 0.125f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    // Outside [0, 1] the progress is clamped.
    EXPECT_EQ(ApplyEase(Ease::OutBack, 1.5f), ApplyEase(Ease::OutBack, 1));
    // Without the clamp, squaring -1 would give 1.
    EXPECT_EQ(ApplyEase(Ease::InQuad, -1), 0);
}

TEST(Ease, NamesRoundTrip) {
    for (int i = 0; i < EASE_COUNT; ++i) EXPECT_EQ(EnumFromName<Ease>(EaseName(EaseAt(i))), EaseAt(i));
    EXPECT_EQ(EnumFromName<Ease>("outCirc"), Ease::OutCirc);
    // Names begin in lower case and matching is case-sensitive; a name that fits no curve gives
    // nullopt, not a default.
    EXPECT_EQ(EnumFromName<Ease>("OutCirc"), std::nullopt);
    EXPECT_EQ(EnumFromName<Ease>(""), std::nullopt);
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
}
