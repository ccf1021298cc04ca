#pragma once

#include <algorithm>
#include <vector>

namespace engine::world {

// The enabled, active components of one kind, so per-frame walks need not scan every object.
// Components add themselves in OnEnable and remove themselves in OnDisable.
template <class T> class ComponentRegistry {
public:
    static void Add(T* item) {
        auto& v = Items();
        if (std::find(v.begin(), v.end(), item) == v.end()) {
            v.push_back(item);
            ++VersionRef();
        }
    }
    static void Remove(T* item) {
        if (std::erase(Items(), item) > 0) {
            ++VersionRef();
        }
    }
    // Changes whenever a component is added or removed.
    static unsigned Version() { return VersionRef(); }
    // A copy: handlers may enable or disable components while a caller walks the list.
    static std::vector<T*> Snapshot() { return Items(); }
    static const std::vector<T*>& View() { return Items(); }

private:
    static unsigned& VersionRef() {
        static unsigned version = 0;
        return version;
    }
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace engine::world
