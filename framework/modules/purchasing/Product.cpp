/*
 * Chooses the store id a product is sold under and passes its fields to a visitor.
 */
#include "framework/modules/purchasing/Product.h"

namespace framework::modules::purchasing {

std::string Product::GetStoreId() const {
    if (platformIds.empty()) {
        return "";
    }
    engine::RuntimePlatform running = engine::Application::Platform();
    for (const auto& info : platformIds) {
        if (info.platform == running) {
            return info.productId;
        }
    }
    // With a single Android entry "a1", any other platform also gets "a1";
    // ProductDatabase::GetProductByStoreId matches this fallback in its second pass.
    return platformIds.front().productId;
}

void Product::Reflect(engine::Visitor& visitor) {
    core::ScriptableRecord::Reflect(visitor);
    visitor.Field("id", id);
    visitor.Field("platformIds", platformIds);
    visitor.Field("description", description);
    visitor.Field("price", price);
    visitor.Field("usage", usage);
}

} // namespace framework::modules::purchasing
