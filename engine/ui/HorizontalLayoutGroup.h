/*
 * Fixes the inherited linear layout to one direction through its constructor argument and adds
 * nothing else.
 */
#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

MENAGERIE_TYPE(HorizontalLayoutGroup, "engine::ui::HorizontalLayoutGroup", LinearLayoutGroup)

} // namespace engine::ui
