/*
 * Keeps one process-wide table of scene builders and prefabs, and changes scenes in two steps.
 * LoadScene only records a name; ProcessPendingLoad later destroys the non-surviving objects,
 * announces the unload, runs the builder and announces the load. That order lets unload handlers
 * run after the old objects went and before new ones exist.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};

struct SceneState {
    std::vector<SceneEntry> scenes;
    std::string active;
    int activeIndex = -1;
    std::string pending;
    Event<const std::string&> unloaded;
    Event<const std::string&> loaded;
    std::map<std::string, Prefab> prefabs;
};

// Built on first use, so registrations made during static initialisation find it ready.
SceneState& State() {
    static SceneState state;
    return state;
}

} // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    for (auto& s : State().scenes) {
        if (s.name == name) {
            // Replacing in place keeps the build index: re-registering the first of three scenes
            // leaves it at 0.
            s.builder = std::move(builder);
            return;
        }
    }
    State().scenes.push_back({name, std::move(builder)});
}

bool SceneManager::Has(const std::string& name) {
    for (auto& s : State().scenes) {
        if (s.name == name) {
            return true;
        }
    }
    return false;
}

void SceneManager::ClearRegistrations() { State().scenes.clear(); }

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    // A later request before the load is processed replaces this one.
    State().pending = name;
}

void SceneManager::LoadScene(int buildIndex) {
    auto& scenes = State().scenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        Log::Error("Scene build index " + std::to_string(buildIndex) + " is out of range");
        return;
    }
    State().pending = scenes[static_cast<size_t>(buildIndex)].name;
}

const std::string& SceneManager::ActiveSceneName() { return State().active; }
int SceneManager::ActiveSceneBuildIndex() { return State().activeIndex; }
std::string SceneManager::PendingScene() { return State().pending; }
Event<const std::string&>& SceneManager::SceneUnloaded() { return State().unloaded; }
Event<const std::string&>& SceneManager::SceneLoaded() { return State().loaded; }

void SceneManager::ProcessPendingLoad() {
    SceneState& s = State();
    if (s.pending.empty()) {
        return;
    }
    // Taken out before any hook, builder or handler runs, so a LoadScene call made by one of them
    // stays pending for the next call.
    std::string name = std::move(s.pending);
    s.pending.clear();
    Runtime& rt = Runtime::Get();
    rt.DestroyAll(false);
    if (!s.active.empty()) {
        std::string old = s.active;
        s.unloaded.Invoke(old);
    }
    for (size_t i = 0; i < s.scenes.size(); ++i) {
        if (s.scenes[i].name == name) {
            s.active = name;
            s.activeIndex = static_cast<int>(i);
            ++rt.activeScene;
            // Runs a copy, since a builder that registers scenes may reallocate the vector holding
            // the original.
            Builder builder = s.scenes[i].builder;
            rt.BeginBuild();
            try {
                builder();
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
            // Reached after a caught exception too, so Begin and End stay paired and objects built
            // before the throw still wake.
            rt.EndBuild();
            break;
        }
    }
    Log::Info("Scene loaded: " + name);
    s.loaded.Invoke(name);
}

// Scene registrations and prefabs survive this; only the active and pending scene and the event
// subscriptions go.
void SceneManager::ResetState() {
    SceneState& s = State();
    s.active.clear();
    s.activeIndex = -1;
    s.pending.clear();
    s.unloaded.UnsubscribeAll();
    s.loaded.UnsubscribeAll();
}

void Prefab::Register(const Prefab& prefab) { State().prefabs[prefab.Name()] = prefab; }

// The pointer stays valid as other prefabs are added, because map nodes don't move; re-registering
// the name changes what it points to.
const Prefab* Prefab::Find(const std::string& name) {
    auto& prefabs = State().prefabs;
    auto it = prefabs.find(name);
    return it == prefabs.end() ? nullptr : &it->second;
}

// Returns null when the builder throws a std::exception or the prefab has no builder.
GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    Runtime& rt = Runtime::Get();
    rt.BeginBuild();
    GameObject* object = nullptr;
    try {
        object = prefab.Build(parent);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    rt.EndBuild();
    return object;
}

} // namespace engine
