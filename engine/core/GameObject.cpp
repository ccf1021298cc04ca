/*
 * Creates game objects, switches them on and off and gives them components, mostly by handing the
 * work to the Runtime singleton. Both ways of adding a component end in AttachComponent, which
 * passes ownership on. Handled here are the type checks, the walk that marks a tree as surviving
 * scene loads, and the list of reflected fields.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return CreateInternal(name, parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateInternal(const std::string& name, Transform* parent, std::unique_ptr<Transform> t) {
    return Runtime::Get().NewObject(name, parent, std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (IsDestroyed()) {
        return;
    }
    Runtime::Get().SetActive(this, active);
}

GameObject* GameObject::Parent() const {
    Transform* p = _transform ? _transform->Parent() : nullptr;
    return p ? p->GetGameObject() : nullptr;
}

Component* GameObject::AddComponent(Type type) {
    if (!type.IsA<Component>()) {
        Log::Error("AddComponent: '" + type.FullName() + "' is not a component type");
        return nullptr;
    }
    // Owned from the start, so an instance that turns out not to be a Component is deleted on the
    // early return; release comes only once the cast has succeeded.
    std::unique_ptr<Reflectable> created(type.Create());
    auto* component = dynamic_cast<Component*>(created.get());
    if (!component) {
        Log::Error("AddComponent: '" + type.FullName() + "' cannot be created");
        return nullptr;
    }
    created.release();
    AttachComponent(std::unique_ptr<Component>(component));
    return component;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Runtime::Get().Attach(this, std::move(component));
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        return;
    }
    // Goes up to the root first, so passing a child marks the whole tree. Objects parented into it
    // later are not touched by this walk.
    GameObject* root = object->GetTransform()->Root()->GetGameObject();
    std::vector<Transform*> stack{root->GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->GetGameObject()->_survivesSceneLoads = true;
        for (Transform* c : t->Children()) {
            stack.push_back(c);
        }
    }
}

void GameObject::Reflect(Visitor& visitor) {
    visitor.Field("activeSelf", _activeSelf);
    visitor.Field("layer", _layer);
    visitor.Field("tag", _tag);
}

} // namespace engine
