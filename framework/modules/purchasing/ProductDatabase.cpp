#include "framework/modules/purchasing/ProductDatabase.h"

namespace framework::modules::purchasing {

std::shared_ptr<Product> ProductDatabase::GetProductByStoreId(const std::string& storeId) {
    engine::RuntimePlatform running = engine::Application::Platform();
    for (auto& [id, product] : _records) {
        if (!product) {
            continue;
        }
        for (const auto& info : product->platformIds) {
            if (info.platform == running && info.productId == storeId) {
                return product;
            }
        }
    }
    return nullptr;
}

} // namespace framework::modules::purchasing
