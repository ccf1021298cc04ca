#pragma once

#include <memory>
#include <string>

namespace framework::modules::inventory {

// Who made an inventory change ("Exchange", "Craft"); callers that give none pass none.
class InventoryUpdateSource {
public:
    InventoryUpdateSource() = default;
    explicit InventoryUpdateSource(std::string name) : source(std::move(name)) {}

    static std::shared_ptr<InventoryUpdateSource> Make(std::string name) {
        return std::make_shared<InventoryUpdateSource>(std::move(name));
    }

    std::string source;
};

using InventoryUpdateSourcePtr = std::shared_ptr<InventoryUpdateSource>;

} // namespace framework::modules::inventory
