/*
 * Keeps the ordered layer names and turns a name into its position. "Default" is present after
 * every Set and reset, which the fallback in ValueOf relies on.
 */
#include "engine/world/SortingLayers.h"

#include <algorithm>

namespace engine::world {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
} // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) {
        // Set with "Back" and "Front" gives Default 0, Back 1, Front 2. If listed, "Default" keeps
        // its given place.
        names.insert(names.begin(), "Default");
    }
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

int SortingLayers::ValueOf(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) {
        it = std::find(l.begin(), l.end(), "Default");
    }
    return static_cast<int>(it - l.begin());
}

void SortingLayers::ResetState() {
    Layers() = {"Default"};
}

} // namespace engine::world
