/*
 * A plain data component: four public lists of scene objects, exposed to visitors under their own
 * member names.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace game::ui {

// Scene objects grouped for an entry transition; no code plays it.
class SceneTransitionInfo : public engine::Component {
public:
    // The lists are independent. Nothing here stops an object from being in two of them, and
    // entries are Refs whose objects may be destroyed, so test each before use.
    std::vector<engine::Ref<engine::GameObject>> preEnterItems;
    std::vector<engine::Ref<engine::GameObject>> enterItems;
    std::vector<engine::Ref<engine::GameObject>> preEnterHideItems;
    std::vector<engine::Ref<engine::GameObject>> enterHideItems;

    // The base class's fields are visited first, then the lists in declaration order.
    void Reflect(engine::Visitor& visitor) override {
        Component::Reflect(visitor);
        visitor.Field("preEnterItems", preEnterItems);
        visitor.Field("enterItems", enterItems);
        visitor.Field("preEnterHideItems", preEnterHideItems);
        visitor.Field("enterHideItems", enterHideItems);
    }
};

MENAGERIE_TYPE(SceneTransitionInfo, "game::ui::SceneTransitionInfo", engine::Component)

} // namespace game::ui
