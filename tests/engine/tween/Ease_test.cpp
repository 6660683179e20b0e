/*
 * Pins the easing functions and the keyframe curve to known numbers. A table gives each ease its
 * value halfway, and one loop checks start, middle and end for all rows. The curve test goes from
 * plain interpolation through wrap modes and stepped keys to a curve used as an ease.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

struct EaseCase {
    Ease Type;
    float AtHalf;
};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    // An In ease and its Out partner add up to 1 at the midpoint, as in 0.25 + 0.75 for Quad, and
    // the InOut eases pass through 0.5. Back and Elastic leave the range from 0 to 1 on purpose.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},   {Ease::OutCirc, 0.8660254f},
        {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    EXPECT_EQ(std::size(cases), engine::EnumOf<Ease>().Members.size()) << "every ease is in the table";
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.Type));
        // The tolerance is tight enough to matter: the usual InExpo formula, 2^(10t - 10), gives
        // about 0.00098 at 0, so that end has to be exact.
        EXPECT_NEAR(engine::Evaluate(c.Type, 0), 0, 1e-5);
        EXPECT_NEAR(engine::Evaluate(c.Type, 0.5f), c.AtHalf, 1e-5);
        EXPECT_NEAR(engine::Evaluate(c.Type, 1), 1, 1e-5);
    }
    // Out of range and NaN times clamp instead of running away.
    EXPECT_EQ(engine::Evaluate(Ease::InQuad, 2), 1);
    EXPECT_EQ(engine::Evaluate(Ease::InQuad, std::nanf("")), 0);
}

TEST(AnimationCurve, HermiteBetweenKeysAndWrapModes) {
    auto easeInOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(3), 1);

    auto line = engine::AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    line.PostWrap = engine::CurveWrap::Loop;
    // The line rises 2 a second over 2 seconds. Looping takes 2.5 to 0.5, so the value is 1.
    // PingPong runs back from the end to 1.5, which gives 3, and looping before the start takes
    // -0.5 to 1.5 as well.
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 1);
    line.PostWrap = engine::CurveWrap::PingPong;
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 3);
    line.PreWrap = engine::CurveWrap::Loop;
    EXPECT_FLOAT_EQ(line.Evaluate(-0.5f), 3);

    // An infinite tangent holds the value until the next key.
    engine::AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
    // A curve without keys evaluates to 0.
    EXPECT_EQ(engine::AnimationCurve().Evaluate(0.3f), 0);

    // As an ease, the curve's own span is stretched over the tween.
    auto slow = engine::AnimationCurve::Linear(0, 0, 4, 1);
    // Half of the 4 second span is time 2, where the line is at 0.5. Read without stretching, time
    // 0.5 would give 0.125.
    EXPECT_FLOAT_EQ(engine::EvaluateAsEase(slow, 0.5f), 0.5f);
}

}  // namespace
