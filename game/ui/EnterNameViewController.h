#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/Models/PetGenesisModel.h"
#include "game/ui/AlertDialog.h"
#include "game/ui/AvatarSelectScrollView.h"
#include "game/ui/NewButton.h"
#include "game/ui/ViewBase.h"

namespace game::ui {

// "enter_name_view", shown over the main menu. In name mode the player types a name and picks an avatar (the
// main menu opens it so whenever the profile lacks either); in avatar mode only the avatar changes. The
// avatars are the pets of the catalogue, highest tier first. Confirming sends both to the server and
// refreshes the main menu's player card.
class EnterNameViewController : public ViewBase {
public:
    // True: avatar mode; false: name mode. Set by the main menu before showing.
    bool IsChangeAvartar = false;

    bool Initialize() override;
    void Show() override;
    void Close() override;
    void OnEnable() override;

    void OnSelectAvatar(const std::shared_ptr<game::net::Models::PetGenesisModel>& model);
    // Bound to both confirm buttons.
    void OnConfirm();
    void OnBack();
    void SortData();

    const std::string& CurrentAvatarName() const { return _currentAvatarName; }
    const std::vector<std::shared_ptr<game::net::Models::PetGenesisModel>>& AllData() const {
        return _allData;
    }
    bool IsFill() const { return _isFill; }
    NewButton* ConfirmButton() const { return _confirmButton.Get(); }
    NewButton* ConfirmChangeButton() const { return _confirmChangeButton.Get(); }
    engine::ui::InputField* NameField() const { return _enterNameField.Get(); }
    AlertDialog* OwnAlert() const { return _alertDialog.Get(); }
    AvatarSelectScrollView* AvatarGrid() const { return _avatarSelectScrollView.Get(); }

    // Scene set-up.
    struct Parts {
        NewButton* confirmButton = nullptr;
        NewButton* confirmChangeButton = nullptr;
        NewButton* backButton = nullptr;
        engine::ui::InputField* enterNameField = nullptr;
        AlertDialog* alertDialog = nullptr;
        AvatarSelectScrollView* avatarSelectScrollView = nullptr;
        engine::ui::Text* txtTittle = nullptr;
    };
    void SetParts(const Parts& parts);

    void Update() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Task<void> Fill();
    engine::Task<void> Send(std::string name, std::string avatar);
    void ShowOwnAlert(const std::string& key);

    engine::Ref<NewButton> _confirmButton;
    engine::Ref<NewButton> _confirmChangeButton;
    engine::Ref<NewButton> _backButton;
    engine::Ref<engine::ui::InputField> _enterNameField;
    engine::Ref<AlertDialog> _alertDialog;
    engine::Ref<AvatarSelectScrollView> _avatarSelectScrollView;
    engine::Ref<engine::ui::Text> _txtTittle;
    bool _isFill = false;
    std::string _currentAvatarName;
    std::vector<std::shared_ptr<game::net::Models::PetGenesisModel>> _allData;
    bool _allDataMade = false;
};

MENAGERIE_TYPE(EnterNameViewController, "game::ui::EnterNameViewController", ViewBase)

} // namespace game::ui
