#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::social {

// The application's id of a leaderboard or achievement and the platform service's id for it.
class IdMapping : public engine::Reflectable {
public:
    std::string ingameId;
    std::string socialId;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("ingameId", ingameId);
        visitor.Field("socialId", socialId);
    }
};

MENAGERIE_TYPE(IdMapping, "framework::modules::social::IdMapping")

} // namespace framework::modules::social
