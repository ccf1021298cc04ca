/*
 * Provides a component that writes each lifecycle hook it receives to a shared list, and helpers
 * that drain the list for comparison in tests.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace core_tests {

// Hook calls of every Recorder, in call order, as "name.Hook".
inline std::vector<std::string>& Calls() {
    // A static inside an inline function is one object for the whole program, so every test source
    // that includes this header shares the same list.
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public engine::Component {
public:
    std::string label;
    int updates = 0;
    engine::Ref<engine::GameObject> buddy; // a reference that Instantiate must remap or keep

    void Awake() override { Calls().push_back(Label() + ".Awake"); }
    void OnEnable() override { Calls().push_back(Label() + ".OnEnable"); }
    void Start() override { Calls().push_back(Label() + ".Start"); }
    void Update() override {
        ++updates;
        Calls().push_back(Label() + ".Update");
    }
    void OnDisable() override { Calls().push_back(Label() + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(Label() + ".OnDestroy"); }
    void Reflect(engine::Visitor& v) override {
        Component::Reflect(v);
        v.Field("label", label);
        v.Field("buddy", buddy);
    }
    // Evaluated at each call, so a label set after waking comes too late for Awake and OnEnable,
    // which are then recorded under the object's name.
    std::string Label() const { return label.empty() ? GetGameObject()->Name() : label; }
};

MENAGERIE_TYPE(Recorder, "core_tests::Recorder", engine::Component)

inline std::vector<std::string> Take() {
    // Copies before clearing, so consecutive calls return disjoint stretches of the log.
    auto c = Calls();
    Calls().clear();
    return c;
}

// Calls without the per-frame Update noise.
inline std::vector<std::string> TakeHooks() {
    std::vector<std::string> out;
    for (auto& c : Take()) {
        if (c.find(".Update") == std::string::npos) {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace core_tests
