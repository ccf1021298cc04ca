#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/net/CharmModel.h"
#include "game/ui/HintItemUI.h"
#include "game/ui/ICharmDetailUI.h"

namespace game::ui {

// The charm tooltip and detail panel: picture, rarity frame, name, effect text, the charge counter
// ("ACTIVATION" for an active charm, "STACK" for a passive one) and, with hints on, one bubble per glossary
// hint. The view manager shows it over the shop and battle; the inventory and the store show their own. A
// tween effect handler on its object shows and hides it.
class CharmDetailUI : public engine::Component, public ICharmDetailUI {
public:
    // Nothing when it already shows a charm of that id.
    void Show(std::shared_ptr<game::net::CharmModel> model, bool isRight) override;
    void Hide() override;
    const std::shared_ptr<game::net::CharmModel>& Model() const { return _model; }
    // "ACTIVATION: n" or "STACK: c/m", or empty when the charm has no charges.
    static std::string CounterText(const game::net::CharmModel& model);

    // Scene set-up.
    struct Parts {
        engine::ui::RawImage* avartar = nullptr;
        engine::ui::RawImage* clonAvatar = nullptr;
        engine::ui::Image* tierBg = nullptr;
        engine::ui::Text* charmNameTxt = nullptr;
        engine::ui::Text* descriptionTxt = nullptr;
        engine::ui::Text* stackTxt = nullptr;
        engine::Transform* hintPanel = nullptr;
        std::vector<HintItemUI*> hintItems;
        float hintLocalPosX = 420;
    };
    void SetParts(const Parts& parts);
    engine::ui::Text* NameText() const { return _charmNameTxt.Get(); }
    engine::ui::Text* DescriptionText() const { return _descriptionTxt.Get(); }
    engine::ui::Text* StackText() const { return _stackTxt.Get(); }
    engine::ui::Image* TierBg() const { return _tierBg.Get(); }
    const std::vector<engine::Ref<HintItemUI>>& HintItems() const { return _hintItems; }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::RawImage> _avartar;
    engine::Ref<engine::ui::RawImage> _clonAvatar;
    engine::Ref<engine::ui::Image> _tierBg;
    engine::Ref<engine::ui::Text> _charmNameTxt;
    engine::Ref<engine::ui::Text> _descriptionTxt;
    engine::Ref<engine::ui::Text> _stackTxt;
    engine::Ref<engine::Transform> _hintPanel;
    std::vector<engine::Ref<HintItemUI>> _hintItems;
    float _hintLocalPosX = 420;
    std::shared_ptr<game::net::CharmModel> _model;
};

MENAGERIE_TYPE(CharmDetailUI, "game::ui::CharmDetailUI", engine::Component)

// Asks the game data holder for a charm's picture and puts it into the images when it comes, unless
// `stillShows` says the view has moved on to another charm meanwhile.
void RequestCharmPicture(const game::net::CharmModel& charm, std::vector<engine::ui::RawImage*> images,
                         std::function<bool()> stillShows);

} // namespace game::ui
