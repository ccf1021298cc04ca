#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "game/net/CharmModel.h"
#include "game/ui/CharmDetailUI.h"
#include "game/ui/InventoryCharmsScrollView.h"
#include "game/ui/ViewBase.h"

namespace game::ui {

// What the charm inventory and the charm store share: the rarity-sorted charm grid, the chosen charm's detail
// panel, the hint panel shown while the hints setting is on, the gold, the waiting panel and the way back
// (the back button and Escape, whatever the busy test says).
class CharmGridViewBase : public ViewBase {
public:
    // Raised with the charm chosen in the grid; the other cells clear their selection.
    engine::Event<std::shared_ptr<game::net::CharmModel>> OnCharmSelect;

    // The cells call it when tapped.
    virtual void OnShowCharmDetail(std::shared_ptr<game::net::CharmModel> model) = 0;
    void OnHideCharmDetail();
    void OnShowHint();
    void OnHideHint();
    void OnBackClick();

    void OnEnable() override;
    void Update() override;

    // Scene set-up.
    struct GridParts {
        InventoryCharmsScrollView* inventoryScrollView = nullptr;
        CharmDetailUI* charmDetail = nullptr;
        engine::ui::Text* txtGold = nullptr;
        engine::GameObject* loadingPanel = nullptr;
        engine::GameObject* hintPanel = nullptr;
        engine::ui::Text* sellingPrice = nullptr;
    };
    void SetGridParts(const GridParts& parts);
    InventoryCharmsScrollView* Grid() const { return _inventoryScrollView.Get(); }
    CharmDetailUI* Detail() const { return _charmDetail.Get(); }
    engine::ui::Text* GoldText() const { return _txtGold.Get(); }
    engine::ui::Text* PriceText() const { return _sellingPrice.Get(); }
    engine::GameObject* LoadingPanel() const { return _loadingPanel.Get(); }
    engine::GameObject* HintPanel() const { return _hintPanel.Get(); }

    void Reflect(engine::Visitor& visitor) override;

protected:
    // The run state's gold, or "-" when the player record has no inventory.
    static std::string RunGold();
    static int RunGoldAmount();
    void ShowLoading(bool show);

    engine::Ref<InventoryCharmsScrollView> _inventoryScrollView;
    engine::Ref<CharmDetailUI> _charmDetail;
    engine::Ref<engine::ui::Text> _txtGold;
    engine::Ref<engine::GameObject> _loadingPanel;
    engine::Ref<engine::GameObject> _hintPanel;
    engine::Ref<engine::ui::Text> _sellingPrice;
    bool _isShowHint = false;
};

MENAGERIE_TYPE(CharmGridViewBase, "game::ui::CharmGridViewBase", ViewBase)

} // namespace game::ui
