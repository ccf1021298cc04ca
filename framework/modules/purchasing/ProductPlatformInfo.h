/*
 * Pairs a platform with a store id; Product keeps a list of these and searches it for the running
 * platform.
 */
#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Reflect.h"

namespace framework::modules::purchasing {

// A product's id at one platform's store.
class ProductPlatformInfo : public engine::Reflectable {
public:
    // Has to be declared, since the constructor below suppresses the implicit one.
    ProductPlatformInfo() = default;
    ProductPlatformInfo(engine::RuntimePlatform store, std::string id)
        : platform(store), productId(std::move(id)) {}

    // An entry left at its defaults counts as Android with an empty store id.
    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    std::string productId;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("platform", platform);
        visitor.Field("productId", productId);
    }
};

MENAGERIE_TYPE(ProductPlatformInfo, "framework::modules::purchasing::ProductPlatformInfo")

} // namespace framework::modules::purchasing
