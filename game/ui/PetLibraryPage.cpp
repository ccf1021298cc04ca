/*
 * Shows one tag's pets sorted into tier rows, with the tag's title, description and two pictures.
 * SetData hands each row its share of the list, then asks the data holder for the tag's content
 * record and fills the rest from it. The caller chooses which pets to pass: they are sorted by
 * tier here, not checked against the tag.
 */
#include "game/ui/PetLibraryPage.h"

#include "engine/core/GameObject.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/LanguageManager.h"

namespace game::ui {

namespace {
// A picture the record does not have is hidden rather than drawn as a blank square.
void ShowSprite(engine::ui::Image* image, std::shared_ptr<engine::world::Sprite> sprite) {
    if (image) {
        // The null test has to come before the move on the next line, which empties `sprite`.
        image->GetGameObject()->SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}
} // namespace

void PetLibraryPage::SetParts(std::vector<PetLibraryScrollView*> rows, engine::ui::Text* tagTittle,
                              engine::ui::Text* tagDescription, engine::ui::Image* tagTittleImage,
                              engine::ui::Image* petTagDecor) {
    _petTierScrollViews.assign(rows.begin(), rows.end());
    _tagTittleTxt = tagTittle;
    _tagDescriptionTxt = tagDescription;
    _tagTittleImage = tagTittleImage;
    _petTagDecor = petTagDecor;
}

void PetLibraryPage::SetData(const std::vector<std::shared_ptr<game::net::Models::PetGenesisModel>>& pets,
                             const std::string& petTag) {
    // The whole list is read again for each row, which keeps list order within a tier. A pet of
    // tier 3 lands in row index 2; with six rows, one of tier 7 is left out.
    for (int r = 0; r < static_cast<int>(_petTierScrollViews.size()); ++r) {
        std::vector<std::shared_ptr<game::net::Models::PetGenesisModel>> tier;
        for (const auto& pet : pets) {
            if (pet && pet->Tier == r + 1) {
                tier.push_back(pet);
            }
        }
        // A row without pets still gets its empty list, so that cells from the former tag go away.
        // A missing row is skipped without shifting the tiers of the others.
        if (PetLibraryScrollView* row = _petTierScrollViews[r].Get()) {
            row->SetData(tier);
        }
    }
    if (_tagTittleTxt) {
        _tagTittleTxt->SetText(petTag);
    }
    // A tag without a content record shows its pets without description or pictures.
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    std::optional<PetTagImages> record = holder ? holder->GetPetTagImages(petTag) : std::nullopt;
    if (_tagDescriptionTxt) {
        // The record's description may be a localization key; a plain text shows as it is.
        std::string description = record ? record->description : "";
        std::string translated = LanguageManager::GetResourceByKey(description);
        // An empty translation means the description is no known key, so the text itself is shown.
        _tagDescriptionTxt->SetText(translated.empty() ? description : translated);
    }
    ShowSprite(_tagTittleImage.Get(), record ? record->opacityImage : nullptr);
    ShowSprite(_petTagDecor.Get(), record ? record->representativeImages : nullptr);
    _petTag = petTag;
}

void PetLibraryPage::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_petTierScrollViews", _petTierScrollViews);
    visitor.Field("_tagTittleTxt", _tagTittleTxt);
    visitor.Field("_tagDescriptionTxt", _tagDescriptionTxt);
    visitor.Field("_tagTittleImage", _tagTittleImage);
    visitor.Field("_petTagDecor", _petTagDecor);
    visitor.Field("_petTag", _petTag);
}

} // namespace game::ui
