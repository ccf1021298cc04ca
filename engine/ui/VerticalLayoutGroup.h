/*
 * Configures LinearLayoutGroup by passing true to its constructor, and adds no layout code of its
 * own.
 */
#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

MENAGERIE_TYPE(VerticalLayoutGroup, "engine::ui::VerticalLayoutGroup", LinearLayoutGroup)

} // namespace engine::ui
