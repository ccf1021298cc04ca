#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Visitor;
}

namespace engine::tween {

// Easing curves. Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Runs the whole distance three times: start to end, back to start, and to the end again, each
    // stroke linear and a third of the time long. Used for "flashing" moves and hops.
    Flash,
};

// Evaluation and names of the curves (the names are the enumerator names, e.g. "OutQuad").
class Easing {
public:
    // Overshoot of the Back curves.
    static constexpr float BackOvershoot = 1.70158f;
    // Number of strokes of the Flash curve (odd, so it ends at the end value).
    static constexpr int FlashStrokes = 3;

    // The eased value of t; t is clamped to [0, 1] first.
    static float Evaluate(Ease ease, float t);

    static std::string_view Name(Ease ease);
    // Case-insensitive; none for an unknown name.
    static std::optional<Ease> FromName(std::string_view name);

    // Reads or writes an ease field by its name, so data can say "ease": "OutBack". An unknown name
    // read from data keeps the field's value and logs a warning.
    static void Field(Visitor& visitor, std::string_view fieldName, Ease& ease);
};

} // namespace engine::tween
