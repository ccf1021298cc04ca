#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "support/TestApp.h"

namespace tween_tests {

// A headless app whose frames are 1/8 s, a time that adds up exactly in binary floats.
class TweenTest : public ::testing::Test {
protected:
    static constexpr double Frame = 0.125;
    testing_support::TestApp app{Frame};
    std::vector<std::string> events;

    engine::GameObject* NewObject(const std::string& name = "target") {
        return engine::GameObject::Create(name);
    }

    // A float tween on `value` with `target` as its target, linear unless told otherwise.
    engine::tween::Tween Float(engine::Object* target, float& value, float end, float duration) {
        float* v = &value;
        return engine::tween::To(
                   target, [v] { return *v; }, [v](float x) { *v = x; }, end, duration)
            .SetEase(engine::tween::Ease::Linear);
    }

    // Records callbacks as "<tag>.complete", "<tag>.kill".
    void Track(engine::tween::Tween t, const std::string& tag) {
        t.OnComplete([this, tag] { events.push_back(tag + ".complete"); });
        t.OnKill([this, tag] { events.push_back(tag + ".kill"); });
    }
    std::function<void()> Mark(const std::string& tag) {
        return [this, tag] { events.push_back(tag); };
    }
};

} // namespace tween_tests
