/*
 * Checks the easing curves and how an ease is named in data. The curve tests call Easing::Evaluate
 * directly, first at and beyond both ends, then at points worked out by hand, then across the
 * range to find the overshoot. The last test sends an ease through JSON by way of a small
 * reflected struct.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonVisitor.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::tween;

namespace {

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndKeepsItsName) {
    // Relies on the enumerators running without gaps from 0 to Flash. An ease added after Flash
    // would not be visited until this bound is moved.
    for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
        auto e = static_cast<Ease>(i);
        std::string name(Easing::Name(e));
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 0), 0);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 1), 1);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, -3), 0);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 7), 1);
        EXPECT_EQ(Easing::FromName(name), e);
    }
}

TEST(EaseTest, KnownPointsOfTheCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Worked values: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InExpo at 0.5 is 2 to the power
    // -5, or 1/32. Flash runs in thirds: up to 1, down to 0, up to 1 again.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},    {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InOutSine, 0.5f, 0.5f},   {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::Flash, 1 / 3.0f, 1},    {Ease::Flash, 0.5f, 0.5f},       {Ease::Flash, 2 / 3.0f, 0},
        {Ease::Flash, 5 / 6.0f, 0.5f}, {Ease::InExpo, 0.5f, 1 / 32.0f}, {Ease::OutCirc, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5);
    }
}

TEST(EaseTest, BackAndElasticOvershoot) {
    float maxBack = 0, minInBack = 0, maxElastic = 0;
    for (int i = 1; i < 100; ++i) {
        float t = i / 100.0f;
        maxBack = std::max(maxBack, Easing::Evaluate(Ease::OutBack, t));
        minInBack = std::min(minInBack, Easing::Evaluate(Ease::InBack, t));
        maxElastic = std::max(maxElastic, Easing::Evaluate(Ease::OutElastic, t));
    }
    EXPECT_NEAR(maxBack, 1.1f, 0.01f); // overshoot 1.70158 peaks about 10 % past the end
    // InBack is OutBack mirrored, so it dips to about -0.1. The bound leaves room for the peak
    // falling between two samples.
    EXPECT_LT(minInBack, -0.09f);
    EXPECT_GT(maxElastic, 1.3f);
}

struct Settings : Reflectable {
    Ease ease = Ease::OutQuad;
    void Reflect(Visitor& v) override { Easing::Field(v, "ease", ease); }
};

TEST(EaseTest, DataNamesTheEase) {
    Settings s;
    // Names are read without regard to case but written back in their declared spelling.
    FromJson(nlohmann::json{{"ease", "outback"}}, s);
    EXPECT_EQ(s.ease, Ease::OutBack);
    EXPECT_EQ(ToJson(s)["ease"], "OutBack");

    testing_support::LogCapture logs;
    FromJson(nlohmann::json{{"ease", "Wobbly"}}, s);
    // The value kept is the earlier OutBack, not the member's default OutQuad, so a bad name
    // leaves the field as it was. The missing key below does the same.
    EXPECT_EQ(s.ease, Ease::OutBack);
    EXPECT_TRUE(logs.Contains("Unknown ease \"Wobbly\""));
    FromJson(nlohmann::json::object(), s);
    EXPECT_EQ(s.ease, Ease::OutBack);
    EXPECT_FALSE(Easing::FromName("").has_value());
}

} // namespace
