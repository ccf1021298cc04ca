#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of a scene: a name, an active flag, a layer, a Transform and ordered components.
class GameObject : public Object {
public:
    // Creates an object in the current scene (or under parent). Wakes at once unless a build is running.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // The same with a Transform subtype (e.g. a RectTransform for UI objects).
    template <class TTransform> static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr) {
        return CreateInternal(name, parent, std::make_unique<TTransform>());
    }

    ~GameObject() override;

    Transform* GetTransform() const { return _transform; }
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool SurvivesSceneLoads() const { return _survivesSceneLoads; }
    int SceneHandle() const { return _scene; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    // Adds a component of a registered type by its Type; none when it has no factory.
    Component* AddComponent(Type type);

    template <class T> T* GetComponent() const {
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
                out.push_back(t);
            }
        }
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : _transform->Children()) {
            if (T* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->Parent()) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    GameObject* Parent() const;

    // Keeps this object's root alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    void Reflect(Visitor& visitor) override;

private:
    friend class Runtime;
    friend class Component;
    friend class Transform;
    GameObject() = default;
    static GameObject* CreateInternal(const std::string& name, Transform* parent, std::unique_ptr<Transform> t);
    void AttachComponent(std::unique_ptr<Component> component);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (T* t : GetComponents<T>()) {
            out.push_back(t);
        }
        for (Transform* child : _transform->Children()) {
            child->GetGameObject()->CollectInChildren(out, includeInactive);
        }
    }

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyQueued = false;
    bool _awaitingWake = false; // created during a build that has not ended yet
    bool _destroying = false;   // its destroy hooks are running: nothing on it wakes or is enabled again
    unsigned long long _orderMark = 0; // scratch of Runtime::ParentsFirst
    bool _survivesSceneLoads = false;
    int _layer = 0;
    int _scene = 0;
    size_t _slot = 0;
    std::string _tag;
};

MENAGERIE_TYPE(GameObject, "engine::GameObject", Object)

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }

} // namespace engine
