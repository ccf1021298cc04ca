#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/net/Models/PetGenesisModel.h"
#include "game/ui/PetIndexItem.h"

namespace game::ui {

// One tier row of a pet index page: its pet cells, taken from and given back to the shared pool.
class PetLibraryScrollView : public engine::Component {
public:
    void SetData(const std::vector<std::shared_ptr<game::net::Models::PetGenesisModel>>& pets);
    // Gives every cell back to the pool; any other child is destroyed.
    void Reset();

    // Scene set-up.
    void SetItemTemplate(PetIndexItem* itemTemplate) { _itemTemplate = itemTemplate; }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<PetIndexItem> _itemTemplate;
};

MENAGERIE_TYPE(PetLibraryScrollView, "game::ui::PetLibraryScrollView", engine::Component)

} // namespace game::ui
