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
    // A product listed only under other platforms' entries is sold by the id GetStoreId falls
    // back to; the answer for it must find the product again.
    for (auto& [id, product] : _records) {
        if (product && !product->platformIds.empty() && product->GetStoreId() == storeId) {
            return product;
        }
    }
    return nullptr;
}

} // namespace framework::modules::purchasing
