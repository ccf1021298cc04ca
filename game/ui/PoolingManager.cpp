/*
 * Keeps inactive objects in one queue per key so that they can be used again instead of being
 * created each time. GetPoolObject takes from the front and PoolObject puts back at the end,
 * parking the object under the manager's own transform. Awake registers the manager under
 * "default", the name its users look it up by, and makes it outlast scene changes. OnDestroy
 * undoes the registration and waits for the background check.
 */
#include "game/ui/PoolingManager.h"

#include <stdexcept>

#include "framework/core/ServiceLocator.h"

namespace game::ui {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

void PoolingManager::Awake() {
    framework::core::ServiceLocator::Add<PoolingManager>(this, true, "default");
    StartDependencyCheck();
    GameObject::DontDestroyOnLoad(GetGameObject());
}

namespace {

enum class DependencyStatus { Available, Missing };

// The desktop analytics back end has nothing to install, so its dependencies are always there.
DependencyStatus CheckAnalyticsDependencies() {
    return DependencyStatus::Available;
}

} // namespace

void PoolingManager::StartDependencyCheck() {
    // Completes on a worker thread, as on the phones, and touches nothing but the log.
    _dependencyCheck = std::async(std::launch::async, [] {
        DependencyStatus status = CheckAnalyticsDependencies();
        if (status == DependencyStatus::Available) {
            engine::Log::Info("Analytics dependencies are available");
        } else {
            engine::Log::Error("Could not resolve all analytics dependencies: Missing");
        }
    });
}

void PoolingManager::OnDestroy() {
    // When the whole app goes the registry is left alone: nothing runs after it, and what the run left
    // there stays readable until the process ends.
    if (!engine::Runtime::Get().IsTearingDown()) {
        // This empties the whole registry, not just this manager's entry.
        framework::core::ServiceLocator::Clear();
    }
    // A manager whose Awake never ran has no valid future, and waiting on that is undefined.
    if (_dependencyCheck.valid()) {
        _dependencyCheck.wait();
    }
}

void PoolingManager::Place(Transform* t, Transform* parent, const Vector3& position,
                           const Vector3& rotation) {
    // The parent comes first, so that the position and rotation are applied under the new one.
    t->SetParent(parent, false);
    t->SetPosition(position);
    t->SetEulerAngles(rotation);
}

GameObject* PoolingManager::GetPoolObject(const std::string& key, GameObject* templateObject,
                                          const Vector3& position, const Vector3& rotation,
                                          Transform* parent) {
    // Standard exceptions end as a log entry and a null result, so callers must be ready for null.
    try {
        if (!parent) {
            parent = OwnTransform();
        }
        GameObject* result = nullptr;
        auto& queue = dicObjects[key];
        if (!queue.empty()) {
            engine::Ref<GameObject> entry = queue.front();
            queue.pop_front();
            result = entry.Get();
            // The object was destroyed while it lay in the pool. A single clone replaces it,
            // without a new batch.
            if (!result) {
                if (!templateObject) {
                    throw std::invalid_argument("no template to replace a lost object of pool " + key);
                }
                result = engine::Instantiate(templateObject, parent);
            }
        } else {
            if (!templateObject) {
                throw std::invalid_argument("no template for pool " + key);
            }
            // An empty queue is stocked with ObjectBatch spares, and one more clone goes to the
            // caller. With a batch of n, the first request creates n + 1 objects and the next n
            // requests find one waiting.
            for (int i = 0; i < ObjectBatch; ++i) {
                PoolObject(key, engine::Instantiate(templateObject, OwnTransform()), Vector3::Zero());
            }
            result = engine::Instantiate(templateObject, parent);
        }
        Place(result->GetTransform(), parent, position, rotation);
        // Activated last, so the object wakes up already in its place.
        result->SetActive(true);
        return result;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return nullptr;
    }
}

void PoolingManager::PoolObject(const std::string& key, GameObject* object, const Vector3& position) {
    // Destroyed objects are turned away, so an entry can only be lost after it was queued. Return
    // an object once per use: two entries would give it to two callers.
    if (!object || object->IsDestroyed()) {
        return;
    }
    object->SetActive(false);
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetParent(OwnTransform(), true);
    dicObjects[key].push_back(engine::Ref<GameObject>(object));
}

void PoolingManager::CreateResource(const std::string& key, bool isComponent) {
    if (isComponent) {
        // An existing queue keeps its contents, so calling this again does no harm.
        dicComponents.try_emplace(key);
    } else {
        dicObjects.try_emplace(key);
    }
}

void PoolingManager::PrepareResource(const std::string& key, GameObject* templateObject, int number) {
    if (!templateObject) {
        return;
    }
    // Adds to what the queue already holds; zero or less adds nothing.
    for (int i = 0; i < number; ++i) {
        PoolObject(key, engine::Instantiate(templateObject, OwnTransform()), Vector3::Zero());
    }
}

size_t PoolingManager::PooledObjectCount(const std::string& key) const {
    // Uses find because indexing would create a queue just by asking. Entries whose object was
    // destroyed meanwhile still count.
    auto it = dicObjects.find(key);
    return it == dicObjects.end() ? 0 : it->second.size();
}

size_t PoolingManager::PooledComponentCount(const std::string& key) const {
    auto it = dicComponents.find(key);
    return it == dicComponents.end() ? 0 : it->second.size();
}

} // namespace game::ui
