#pragma once

#include <string>
#include <vector>

namespace engine::world {

// The ordered sorting layers of world drawing ("Default" first unless set otherwise).
// A name that is not listed sorts as "Default".
class SortingLayers {
public:
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    static int ValueOf(const std::string& name);
    static void ResetState();
};

} // namespace engine::world
