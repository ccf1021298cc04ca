#pragma once

#include "engine/core/Transform.h"

namespace game::ui {

class LibraryViewController;

// "library_view": the title bar with the back button, the two tab buttons, the missions tab (the list, the
// mission's book pages, the zoomed description and the reward panel) and the pet index (the tag strip, three
// page slots in a swipe area and the detail card). Built inactive.
class LibraryViewPrefab {
public:
    static LibraryViewController* Build(engine::Transform* parent);

    // The index's pages rest this far apart; the previous and next ones wait out of sight.
    static constexpr float PageSpacing = 1920;
};

} // namespace game::ui
