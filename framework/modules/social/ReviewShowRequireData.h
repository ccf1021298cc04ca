#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::social {

// A named count that must be reached before the player is asked to rate the application.
class ReviewShowRequireData : public engine::Reflectable {
public:
    std::string key;
    int32_t require = 0;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("key", key);
        visitor.Field("require", require);
    }
};

MENAGERIE_TYPE(ReviewShowRequireData, "framework::modules::social::ReviewShowRequireData")

} // namespace framework::modules::social
