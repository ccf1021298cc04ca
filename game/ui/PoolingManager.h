#pragma once

#include <deque>
#include <exception>
#include <future>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Type.h"

namespace game::ui {

// Pools of inactive effect objects and components by string key, so frequently shown effects and cards
// are reused. Registers itself as PoolingManager "default" (unique) when it wakes, survives scene
// loads, and clears the whole service registry when it is destroyed.
class PoolingManager : public engine::Component {
public:
    // The key's oldest pooled object, or (on a key's first use or an empty queue) a new one after ten
    // spares were pooled; placed, rotated, activated. None when an error occurred (it is logged).
    engine::GameObject* GetPoolObject(const std::string& key, engine::GameObject* templateObject,
                                      const engine::Vector3& position, const engine::Vector3& rotation,
                                      engine::Transform* parent = nullptr);
    void PoolObject(const std::string& key, engine::GameObject* object, const engine::Vector3& position);

    // As GetPoolObject for components of type T; a key's first use makes its five spares over five
    // frames. Errors are not caught: a missing template throws std::invalid_argument.
    template <class T>
    T* GetPoolComponent(const std::string& key, T* templateComponent, const engine::Vector3& position,
                        const engine::Vector3& rotation, engine::Transform* parent = nullptr);
    template <class T>
    void PoolComponent(const std::string& key, T* component, const engine::Vector3& position);

    void CreateResource(const std::string& key, bool isComponent);
    void PrepareResource(const std::string& key, engine::GameObject* templateObject, int number);

    // Inspection, for tools and tests.
    size_t PooledObjectCount(const std::string& key) const;
    size_t PooledComponentCount(const std::string& key) const;

    void Awake() override;
    void OnDestroy() override;

    static constexpr int ObjectBatch = 10;
    static constexpr int ComponentBatch = 5;

private:
    engine::Transform* OwnTransform() const { return GetTransform(); }
    void Place(engine::Transform* t, engine::Transform* parent, const engine::Vector3& position,
               const engine::Vector3& rotation);
    template <class T>
    engine::Routine CreateSpareComponents(std::string key, engine::Ref<T> templateComponent);
    void StartDependencyCheck();

    std::unordered_map<std::string, std::deque<engine::Ref<engine::GameObject>>> dicObjects;
    std::unordered_map<std::string, std::deque<engine::Ref<engine::Component>>> dicComponents;
    std::future<void> _dependencyCheck;
};

MENAGERIE_TYPE(PoolingManager, "game::ui::PoolingManager", engine::Component)

template <class T>
T* PoolingManager::GetPoolComponent(const std::string& key, T* templateComponent,
                                    const engine::Vector3& position, const engine::Vector3& rotation,
                                    engine::Transform* parent) {
    if (!parent) {
        parent = OwnTransform();
    }
    auto instantiate = [&] {
        if (!templateComponent) {
            throw std::invalid_argument("no template for component pool " + key);
        }
        return engine::Instantiate(templateComponent, parent);
    };
    T* result = nullptr;
    auto& queue = dicComponents[key];
    if (!queue.empty()) {
        engine::Ref<engine::Component> entry = queue.front();
        queue.pop_front();
        result = dynamic_cast<T*>(entry.Get());
        if (!result) { // destroyed while pooled, or another type under the same key
            result = instantiate();
        }
    } else {
        result = instantiate();
        StartRoutine(CreateSpareComponents<T>(key, engine::Ref<T>(templateComponent)));
    }
    Place(result->GetTransform(), parent, position, rotation);
    result->GetGameObject()->SetActive(true);
    return result;
}

template <class T>
void PoolingManager::PoolComponent(const std::string& key, T* component, const engine::Vector3& position) {
    try {
        if (!component || component->IsDestroyed()) {
            throw std::invalid_argument("no component to pool under " + key);
        }
        component->GetGameObject()->SetActive(false);
        component->GetTransform()->SetPosition(position);
        component->GetTransform()->SetParent(OwnTransform(), true);
        dicComponents[key].push_back(engine::Ref<engine::Component>(component));
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

template <class T>
engine::Routine PoolingManager::CreateSpareComponents(std::string key, engine::Ref<T> templateComponent) {
    for (int i = 0; i < ComponentBatch; ++i) {
        if (!templateComponent) {
            co_return;
        }
        T* spare = engine::Instantiate(templateComponent.Get(), OwnTransform());
        PoolComponent(key, spare, engine::Vector3::Zero());
        co_await engine::NextFrame();
    }
}

} // namespace game::ui
