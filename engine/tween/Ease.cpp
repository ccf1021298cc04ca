/*
 * Computes easing curves and converts them to and from names for serialized data. Evaluate settles
 * the two ends first, then picks a formula, with helpers for the piecewise bounce and flash
 * shapes. Name and FromName share one table indexed by enumerator value, and Field uses both to
 * store a curve as text.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine::tween {
namespace {

constexpr float Pi = 3.14159265358979f;

// The order must match the enum, since the index is the enumerator's value. The size comes from
// Flash, so Flash has to stay the last enumerator; a missing name would leave an empty entry at
// the end.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::Flash) + 1> Names = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce", "Flash",
};

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Flash(float t) {
    constexpr int n = Easing::FlashStrokes;
    // Without this, t = 1 would give stroke 3 with f = 0, an odd stroke, and still yield 1 only by
    // way of the backward branch.
    if (t >= 1) {
        return 1;
    }
    float u = t * n;
    int stroke = static_cast<int>(u); // 0-based
    float f = u - stroke;
    // Even strokes run forward and odd ones back. For t = 0.4, u is 1.2, so stroke 1 is 0.2 done
    // and the result is 0.8.
    return stroke % 2 == 0 ? f : 1 - f;
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    // The ends are returned exactly because some formulas miss them: InExpo at 0 would give 2^-10,
    // about 0.001, and OutExpo at 1 about 0.999.
    if (!(t > 0)) {
        return 0; // also catches NaN
    }
    if (t >= 1) {
        return 1;
    }
    constexpr float s = BackOvershoot;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        // InOut curves squeeze the In shape into the first half and its mirror image into the
        // second, meeting at 0.5. Here t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo:
        return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - std::pow(2 * t, 2.0f))) / 2
                        : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InBack:
        // The subtracted square wins early on, so the value dips below 0 first: at t = 0.5 it is
        // about -0.088.
        return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack:
        return 1 + (s + 1) * std::pow(t - 1, 3.0f) + s * std::pow(t - 1, 2.0f);
    case Ease::InOutBack: {
        constexpr float s2 = s * 1.525f;
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s2 + 1) * 2 * t - s2)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
    }
    case Ease::InElastic:
        // The sine completes a swing each time t grows by 0.3, while the power of two makes the
        // swings grow towards the end.
        return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi / 3));
    case Ease::OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
    case Ease::InOutElastic: {
        constexpr float c = 2 * Pi / 4.5f;
        return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                        : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case Ease::InBounce:
        // The In form is the Out form turned around in both time and value, so only one bounce
        // needs writing out.
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Flash:
        return Flash(t);
    }
    // A value outside the enum behaves as linear.
    return t;
}

std::string_view Easing::Name(Ease ease) {
    // A negative value becomes a huge size_t, so the one bounds check covers both directions.
    auto i = static_cast<size_t>(ease);
    return i < Names.size() ? Names[i] : std::string_view("Linear");
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i) {
        std::string_view n = Names[i];
        // Equal lengths let the loop below index both strings with k.
        if (n.size() != name.size()) {
            continue;
        }
        bool same = true;
        for (size_t k = 0; k < n.size() && same; ++k) {
            // The casts matter because tolower is undefined for negative char values other than
            // EOF.
            same = std::tolower(static_cast<unsigned char>(n[k])) ==
                   std::tolower(static_cast<unsigned char>(name[k]));
        }
        if (same) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

void Easing::Field(Visitor& visitor, std::string_view fieldName, Ease& ease) {
    // Filled with the current name first, which is what gets written when the visitor is not
    // reading.
    std::string name(Name(ease));
    // A field that cannot be entered leaves the ease as it is, without a warning.
    if (!visitor.BeginField(fieldName)) {
        return;
    }
    visitor.Value(name);
    visitor.EndField();
    if (visitor.IsReading()) {
        if (auto parsed = FromName(name)) {
            ease = *parsed;
        } else {
            Log::Warning("Unknown ease \"" + name + "\" in field " + std::string(fieldName));
        }
    }
}

} // namespace engine::tween
