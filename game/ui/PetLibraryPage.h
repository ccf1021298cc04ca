#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/Models/PetGenesisModel.h"
#include "game/ui/PetLibraryScrollView.h"

namespace game::ui {

// One page of the pet index: a tag's title, description and pictures, and six rows for tiers 1 to 6.
class PetLibraryPage : public engine::Component {
public:
    static constexpr int TierRows = 6;

    // Row r shows the pets of tier r + 1 in list order; pets of other tiers are in no row.
    void SetData(const std::vector<std::shared_ptr<game::net::Models::PetGenesisModel>>& pets,
                 const std::string& petTag);
    const std::string& PetTag() const { return _petTag; }

    // Scene set-up.
    void SetParts(std::vector<PetLibraryScrollView*> rows, engine::ui::Text* tagTittle,
                  engine::ui::Text* tagDescription, engine::ui::Image* tagTittleImage,
                  engine::ui::Image* petTagDecor);
    PetLibraryScrollView* Row(int index) const {
        return index >= 0 && index < static_cast<int>(_petTierScrollViews.size())
                   ? _petTierScrollViews[index].Get()
                   : nullptr;
    }
    engine::ui::Text* TitleText() const { return _tagTittleTxt.Get(); }
    engine::ui::Text* DescriptionText() const { return _tagDescriptionTxt.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    std::vector<engine::Ref<PetLibraryScrollView>> _petTierScrollViews;
    engine::Ref<engine::ui::Text> _tagTittleTxt;
    engine::Ref<engine::ui::Text> _tagDescriptionTxt;
    engine::Ref<engine::ui::Image> _tagTittleImage;
    engine::Ref<engine::ui::Image> _petTagDecor;
    std::string _petTag;
};

MENAGERIE_TYPE(PetLibraryPage, "game::ui::PetLibraryPage", engine::Component)

} // namespace game::ui
