/*
 * Declares a list row that holds a shared mission model beside references to the scene objects
 * that draw it. MissionListScrollView takes a row from its ListView and passes it a model through
 * SetItemData each time the view asks for an index. The model is handed over as a shared pointer,
 * so a flag such as IsSelected that the list changes is changed in the same object the row was
 * given.
 */
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/Text.h"
#include "game/net/responses/MissionModel.h"

namespace game::ui {

// A forward declaration is enough here, because the row only holds a Ref to the controller.
class LibraryViewController;

// One row of the missions list: the mission's name, coloured by its state, with the marks of a waiting
// reward, a lock and a finished mission. A tap shows the mission.
class MissionBtnItem : public engine::ui::ListItem, public engine::ui::IPointerClickHandler {
public:
    void SetItemData(std::shared_ptr<game::net::MissionModel> model);
    void OnClick();
    void ShowContent() { OnClick(); }
    void UnSelected();
    // Returns a reference to the row's own pointer, which starts out null. Copy the shared_ptr to
    // keep the mission beyond the next SetItemData.
    const std::shared_ptr<game::net::MissionModel>& Model() const { return _model; }

    void Start() override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    // Scene set-up.
    struct Parts {
        // Parts that the caller leaves out stay null.
        engine::ui::Text* missionNameTxt = nullptr;
        engine::GameObject* selectedBg = nullptr;
        engine::GameObject* markIcon = nullptr;
        engine::GameObject* lockIcon = nullptr;
        engine::GameObject* rewardBox = nullptr;
        engine::GameObject* completeBox = nullptr;
        engine::Color completeColor;
        engine::Color normalColor;
        engine::Color selectedColor;
        engine::Color visiableColor;
    };
    void SetParts(const Parts& parts);
    engine::ui::Text* NameText() const { return _missionNameTxt.Get(); }
    engine::GameObject* SelectedBg() const { return _selectedBg.Get(); }
    engine::GameObject* MarkIcon() const { return _markIcon.Get(); }
    engine::GameObject* LockIcon() const { return _lockIcon.Get(); }
    engine::GameObject* CompleteBox() const { return _completeBox.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Text> _missionNameTxt;
    engine::Ref<engine::GameObject> _selectedBg;
    engine::Ref<engine::GameObject> _markIcon;
    engine::Ref<engine::GameObject> _lockIcon;
    engine::Ref<engine::GameObject> _rewardBox;
    engine::Ref<engine::GameObject> _completeBox;
    engine::Color _completeColor;
    engine::Color _normalColor;
    engine::Color _selectedColor;
    engine::Color _visiableColor;
    std::shared_ptr<game::net::MissionModel> _model;
    // Not one of the Parts, so SetParts cannot supply it.
    engine::Ref<LibraryViewController> _mainController;
};

MENAGERIE_TYPE(MissionBtnItem, "game::ui::MissionBtnItem", engine::ui::ListItem)

} // namespace game::ui
