#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;
class Transform;

// Scenes are builders registered by name; their build index is their registration order.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static void ClearRegistrations();
    // Takes effect at the end of the current tick.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static const std::string& ActiveSceneName();
    static int ActiveSceneBuildIndex();
    static std::string PendingScene();

    // Unloaded gets the old scene's name, Loaded the new one's.
    static Event<const std::string&>& SceneUnloaded();
    static Event<const std::string&>& SceneLoaded();

    // Called by App at the end of the tick.
    static void ProcessPendingLoad();
    static void ResetState();
};

// A named builder of an object tree; Instantiate(prefab, parent) builds a fresh copy.
class Prefab {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;
    Prefab() = default;
    Prefab(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}
    const std::string& Name() const { return _name; }
    bool Valid() const { return static_cast<bool>(_builder); }
    GameObject* Build(Transform* parent) const { return _builder ? _builder(parent) : nullptr; }

    static void Register(const Prefab& prefab);
    static const Prefab* Find(const std::string& name);

private:
    std::string _name;
    Builder _builder;
};

GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

} // namespace engine
