#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace framework::core {

// Static registry of long-lived services, keyed by the exact registered type and a string id
// ("default" everywhere). Main thread only; it takes no lock.
//
// How services are held:
// - by std::shared_ptr: the registry shares ownership, so a plain object created by a start-up step
//   lives as long as it is registered (or as long as anyone else holds it);
// - by raw pointer: not owned. An engine object (a component) is watched through an engine Ref, so
//   once it is destroyed Get gives none for it; its entry stays until Remove or Clear, as every
//   entry does. Any other raw pointer must outlive its registration.
// Lookups use exactly the registered type: a service added as IFoo is not found as Foo.
class ServiceLocator {
public:
    // One registered service: owned, or watched, or plainly pointed at.
    struct Entry {
        void* pointer = nullptr;     // the service as the registered type, cast to void
        std::shared_ptr<void> owner; // set when the registry shares ownership
        engine::RefBase watch;       // set for engine objects
        bool watched = false;

        void* Get() const { return watched && !watch ? nullptr : pointer; }
    };

    // The services of one type, by id.
    class ServiceInfo {
    public:
        bool IsUnique = false;
        std::unordered_map<std::string, Entry> Systems;

        void Add(const std::string& systemId, Entry item);
        void* Get(const std::string& systemId) const;
        bool Has(const std::string& systemId) const;
        void Remove(const std::string& systemId);
    };

    // Registers `system` as the service of type T under `systemId`. None is ignored; a unique type
    // that already holds any entry keeps it and ignores the call; otherwise the id's entry is replaced.
    template <class T> static void Add(T* system, bool isUnique, const std::string& systemId) {
        if (!system) {
            return;
        }
        AddEntry(typeid(T), MakeEntry(system, nullptr), isUnique, systemId);
    }
    template <class T>
    static void Add(std::shared_ptr<T> system, bool isUnique, const std::string& systemId) {
        if (!system) {
            return;
        }
        T* raw = system.get();
        AddEntry(typeid(T), MakeEntry(raw, std::move(system)), isUnique, systemId);
    }

    // The service of exactly type T under the id, or none.
    template <class T> static T* Get(const std::string& systemId) {
        return static_cast<T*>(Get(std::type_index(typeid(T)), systemId));
    }
    // Untyped lookup: the stored pointer, which is a pointer to the registered type.
    static void* Get(std::type_index type, const std::string& systemId);
    static void* Get(engine::Type type, const std::string& systemId);

    // True when the type holds an entry under the id (also one whose component was destroyed).
    template <class T> static bool Has(const std::string& systemId) { return Has(typeid(T), systemId); }

    // Drops whatever is stored under the id; a holder left empty is forgotten with its unique flag.
    template <class T> static void Remove(const T* system, const std::string& systemId) {
        if (system) {
            RemoveEntry(typeid(T), systemId);
        }
    }
    template <class T> static void Remove(const std::shared_ptr<T>& system, const std::string& systemId) {
        Remove<T>(system.get(), systemId);
    }

    // The service under the id, or a new T made with its parameterless constructor. The new object
    // is offered to the type's holder (a unique holder with an entry refuses it, and it is returned
    // unregistered), or registered as not unique when the type has no holder yet. The result owns
    // the object when the registry does or when it was refused; for a service registered by raw
    // pointer it is a non-owning pointer.
    template <class T>
    requires std::is_default_constructible_v<T>
    static std::shared_ptr<T> SafeGet(const std::string& systemId) {
        ServiceInfo* info = Find(typeid(T));
        if (info && info->Has(systemId)) {
            const Entry& entry = info->Systems.at(systemId);
            T* stored = static_cast<T*>(entry.Get());
            if (entry.owner) {
                return std::shared_ptr<T>(entry.owner, stored);
            }
            return std::shared_ptr<T>(std::shared_ptr<void>(), stored);
        }
        auto created = std::make_shared<T>();
        if (info) {
            if (!(info->IsUnique && !info->Systems.empty())) {
                info->Add(systemId, MakeEntry(created.get(), created));
            }
        } else {
            Add<T>(created, false, systemId);
        }
        return created;
    }

    // Forgets every registration.
    static void Clear();

private:
    template <class T> static Entry MakeEntry(T* system, std::shared_ptr<void> owner) {
        Entry entry;
        entry.pointer = const_cast<void*>(static_cast<const void*>(system));
        entry.owner = std::move(owner);
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<engine::Object*>(const_cast<std::remove_const_t<T>*>(system))) {
                if (!entry.owner) { // engine-owned: watch it so a destroyed one reads as none
                    entry.watch.Reset(object);
                    entry.watched = true;
                }
            }
        }
        return entry;
    }
    static void AddEntry(std::type_index type, Entry entry, bool isUnique, const std::string& systemId);
    static bool Has(std::type_index type, const std::string& systemId);
    static void RemoveEntry(std::type_index type, const std::string& systemId);
    static ServiceInfo* Find(std::type_index type);
};

} // namespace framework::core
