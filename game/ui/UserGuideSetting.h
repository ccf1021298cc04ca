#pragma once

#include "framework/core/BaseScriptableConfiguration.h"

namespace game::ui {

// Whether the user guide is on (a configuration no code reads).
class UserGuideSetting : public framework::core::BaseScriptableConfiguration {
public:
    bool enable = true;

    void Reflect(engine::Visitor& visitor) override {
        BaseScriptableConfiguration::Reflect(visitor);
        visitor.Field("enable", enable);
    }
};

MENAGERIE_TYPE(UserGuideSetting, "game::ui::UserGuideSetting", framework::core::BaseScriptableConfiguration)

} // namespace game::ui
