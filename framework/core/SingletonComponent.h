#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Type.h"

namespace framework::core {

// The shared body of SceneInstance<T> and PersistentSingleton<T>: a component of which one object
// per type is the instance, found in the loaded scenes or created on first access.
//
// Subclasses that override Awake or OnDestroy call the base's, which run Init and CleanUp.
template <class T, bool Persistent> class SingletonComponent : public engine::Component {
public:
    // The held instance. Once an instance was destroyed without being purged (a scene change, the
    // application quitting) the type no longer searches or creates: this then gives the object that
    // woke last as the instance, or none.
    static T* Instance() {
        if (!engine::Runtime::TryGet()) {
            return nullptr;
        }
        SyncWorld();
        if (APPLICATION_QUITTING) {
            return _instance.Get();
        }
        std::lock_guard lock(LOCK); // re-entrant: creating the instance runs its wake hook under it
        if (!_instance) {
            LazyInitialize();
        }
        return _instance.Get();
    }

    // Destroys this object without marking the type as quitting, so the next access makes a fresh one.
    void Purged() {
        _isPurged = true;
        if (_instance.Get() == static_cast<T*>(this)) {
            _instance.Reset();
        }
        engine::Destroy(GetGameObject());
    }

    // Runs when the object is destroyed.
    virtual void CleanUp() {
        SyncWorld();
        // A duplicate that removed itself never was the instance, so it does not end the type's run.
        if (!_isPurged && !_duplicate) {
            APPLICATION_QUITTING = true;
        }
    }

    // Finds the instance when none is held; false (and this object destroys itself) when another
    // object is the instance.
    virtual bool Init() {
        std::lock_guard lock(LOCK);
        SyncWorld();
        if (!_instance) {
            LazyInitialize();
        }
        if (!_instance || _instance.Get() == static_cast<T*>(this)) {
            return true;
        }
        _duplicate = true;
        engine::Destroy(GetGameObject());
        return false;
    }

    void Awake() override { Init(); }
    void OnDestroy() override { CleanUp(); }

protected:
    bool IsPurged() const { return _isPurged; }

private:
    static void LazyInitialize() {
        std::vector<T*> found;
        for (T* candidate : engine::FindObjectsOfType<T>()) {
            auto* base = static_cast<SingletonComponent*>(candidate);
            if (!base->_isPurged && !base->_duplicate) { // both are on their way out
                found.push_back(candidate);
            }
        }
        if (found.empty()) {
            engine::GameObject* object =
                engine::GameObject::Create("[" + engine::Type::Of<T>().FullName() + "]");
            T* created = object->AddComponent<T>(); // wakes now, outside scene builds
            if (!_instance) {
                _instance = created;
            }
        } else {
            if (found.size() > 1) {
                engine::Log::Error(
                    "There is more than 1 instance of this class in scene view , please check it");
            }
            _instance = found.front();
        }
        if constexpr (Persistent) {
            if (_instance) {
                engine::GameObject::DontDestroyOnLoad(_instance->GetGameObject());
            }
        }
    }

    // The flags belong to one App's world; a new world starts with none held and not quitting.
    static void SyncWorld() {
        unsigned long long world = engine::Runtime::Get().Generation();
        if (_world != world) {
            _world = world;
            _instance.Reset();
            APPLICATION_QUITTING = false;
        }
    }

    inline static engine::Ref<T> _instance;
    inline static std::recursive_mutex LOCK;
    inline static bool APPLICATION_QUITTING = false;
    inline static unsigned long long _world = 0;

    bool _isPurged = false;
    bool _duplicate = false;
};

} // namespace framework::core
