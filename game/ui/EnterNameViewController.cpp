/*
 * Drives the name and avatar screen from activation to the server's answer. OnEnable sets the
 * widgets for the mode and starts Fill, which loads the catalogue, sorts it and preselects the
 * player's avatar; a pick goes through OnSelectAvatar, and OnConfirm passes the name and
 * _currentAvatarName to Send. _allData shares its model objects with the catalogue, so IsSelected
 * flags written here show there too. Fill and Send are coroutines started without being awaited,
 * and they look services up again after a wait because these may be gone by then.
 */
#include "game/ui/EnterNameViewController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/ui/BaseTweenEffectHandler.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/MainMenuViewController.h"
#include "game/ui/PlayerNameRule.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

using framework::core::ServiceLocator;
using game::net::Models::PetGenesisModel;

namespace {

game::net::PlayerManager* Players() {
    return ServiceLocator::Get<game::net::PlayerManager>("default");
}

void SetActive(NewButton* button, bool active) {
    if (button) {
        button->GetGameObject()->SetActive(active);
    }
}

} // namespace

void EnterNameViewController::SetParts(const Parts& parts) {
    _confirmButton = parts.confirmButton;
    _confirmChangeButton = parts.confirmChangeButton;
    _backButton = parts.backButton;
    _enterNameField = parts.enterNameField;
    _alertDialog = parts.alertDialog;
    _avatarSelectScrollView = parts.avatarSelectScrollView;
    _txtTittle = parts.txtTittle;
}

// IsChangeAvartar has to be set before this runs, as it decides which confirm button shows. The
// back button is hidden in both modes, which leaves the Escape check in Update as the path to
// OnBack.
bool EnterNameViewController::Initialize() {
    SetActive(_confirmButton.Get(), !IsChangeAvartar);
    if (auto* field = _enterNameField.Get()) {
        field->GetGameObject()->SetActive(!IsChangeAvartar);
    }
    SetActive(_confirmChangeButton.Get(), IsChangeAvartar);
    SetActive(_backButton.Get(), false);
    if (auto* title = _txtTittle.Get()) {
        title->SetText(LanguageManager::GetResourceByKey(IsChangeAvartar ? "mainmenu_choose_avatar_tittle"
                                                                         : "mainmenu_enter_name_tittle"));
    }
    return true;
}

// With a tween handler on this object, ViewBase::Show is not called at all and the handler does
// the showing. Close splits the same way.
void EnterNameViewController::Show() {
    if (auto* effect = GetComponent<BaseTweenEffectHandler>()) {
        effect->Show();
    } else {
        ViewBase::Show();
    }
}

void EnterNameViewController::Close() {
    if (auto* effect = GetComponent<BaseTweenEffectHandler>()) {
        effect->Hide({}, true);
    } else {
        ViewBase::Close();
    }
}

void EnterNameViewController::OnEnable() {
    Initialize();
    Fill();
}

engine::Task<void> EnterNameViewController::Fill() {
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    if (!holder) {
        co_return;
    }
    if (!holder->ListPetGenesisModels()) {
        engine::Task<bool> pets = holder->InitPetGenesisData();
        // A failed load does not end the coroutine. If there is still no catalogue and no earlier
        // list, the run goes on to hand the grid an empty list.
        try {
            co_await pets;
        } catch (const std::exception& error) {
            // The grid stays empty; the next showing asks again.
            engine::Log::Error(std::string("[EnterName] ") + error.what());
            ShowOwnAlert("mainmenu_avatars_failed");
        }
    }
    holder = IScreenDataHolder::Get();
    if (!holder) {
        co_return;
    }
    // This is started without waiting for it; the rest of the method reads only the pet list.
    if (!holder->ListCharmGenesisModels()) {
        holder->InitCharmGenesisData();
    }
    const auto& catalogue = holder->ListPetGenesisModels();
    // The list is copied once and kept for later showings. Null entries are dropped here, which
    // lets the sort and the loops below dereference pets unchecked. The flag stays false while
    // there is no catalogue, so a later showing can still fill the list.
    if (!_allDataMade && catalogue) {
        for (const auto& pet : *catalogue) {
            if (pet) {
                _allData.push_back(pet);
            }
        }
        _allDataMade = true;
    }
    SortData();
    if (_allData.empty()) {
        if (auto* grid = _avatarSelectScrollView.Get()) {
            grid->SetData(_allData);
        }
        co_return;
    }
    auto* players = Players();
    std::string avatar = players && players->Player() ? players->Player()->avartar.value_or("") : "";
    // The fallback is the first pet, which after sorting has the highest tier. With A at tier 1
    // and B at tier 3, B is chosen when no avatar is saved or the saved name matches neither.
    std::shared_ptr<PetGenesisModel> chosen = _allData.front();
    if (!avatar.empty()) {
        for (const auto& pet : _allData) {
            if (pet->Name.value_or("") == avatar) {
                chosen = pet;
                break;
            }
        }
    }
    // OnSelectAvatar clears the flags of the others but does not set one, so the choice has to be
    // marked before the call.
    chosen->IsSelected = true;
    OnSelectAvatar(chosen);
}

void EnterNameViewController::SortData() {
    // The stable sort keeps the existing order within a tier, so sorting again on each showing
    // does not shuffle equal pets.
    std::stable_sort(_allData.begin(), _allData.end(),
                     [](const auto& a, const auto& b) { return a->Tier > b->Tier; });
}

void EnterNameViewController::OnSelectAvatar(const std::shared_ptr<PetGenesisModel>& model) {
    if (!model) {
        return;
    }
    _currentAvatarName = model->Name.value_or("");
    // Pets are compared by name, so one that shares the chosen name keeps its flag. The grid gets
    // the list after the flags have changed.
    for (const auto& pet : _allData) {
        if (pet->Name.value_or("") != _currentAvatarName) {
            pet->IsSelected = false;
        }
    }
    if (auto* grid = _avatarSelectScrollView.Get()) {
        grid->SetData(_allData);
    }
}

void EnterNameViewController::ShowOwnAlert(const std::string& key) {
    std::string text = LanguageManager::GetResourceByKey(key);
    // A key without a text is shown as it stands, so the alert is not blank.
    if (text.empty()) {
        text = key;
    }
    if (auto* alert = _alertDialog.Get()) {
        alert->Show(text, {}, true);
    } else if (ViewManager* views = ViewManager::Instance()) {
        views->ShowAlertText(text, {}, true);
    }
}

void EnterNameViewController::OnConfirm() {
    std::string name;
    if (!IsChangeAvartar) {
        name = _enterNameField ? _enterNameField->GetText() : "";
        // The button is enabled for non-empty text alone; the name rule itself is applied here,
        // and a name that fails it is not sent.
        if (!PlayerNameRule::IsValid(name)) {
            if (auto* alert = _alertDialog.Get()) {
                alert->Show("Invalid name, please try again", {}, true);
            }
            return;
        }
    } else {
        auto* players = Players();
        // Send carries both values, so avatar mode repeats the player's current name.
        name = players && players->Player() ? players->Player()->playerName.value_or("") : "";
    }
    Send(std::move(name), _currentAvatarName);
}

// The strings are taken by value because the coroutine can outlive the call in OnConfirm;
// references could dangle once it suspends.
engine::Task<void> EnterNameViewController::Send(std::string name, std::string avatar) {
    auto* network = ServiceLocator::Get<game::net::NetworkManager>("default");
    if (!network) {
        co_return;
    }
    engine::Task<std::shared_ptr<game::net::SetPlayerProfileModel>> request =
        network->SetPlayerProfile(name, avatar);
    std::shared_ptr<game::net::SetPlayerProfileModel> answer = co_await request;
    if (!answer) {
        // The network facade shows a refusal's message itself; an unanswered request (or one without data)
        // is told here. The screen stays for another try either way.
        ViewManager* views = ViewManager::Instance();
        AlertDialog* shellAlert = views ? views->GetAlertDialog() : nullptr;
        // A shell alert that is already up counts as the refusal's message, so no second popup is
        // put over it.
        if (!shellAlert || !shellAlert->GetGameObject()->ActiveSelf()) {
            ShowOwnAlert("mainmenu_request_failed");
        }
        co_return;
    }
    if (auto* players = Players(); players && players->Player()) {
        // The profile takes the values of the answer, not those sent, and does so before the menu
        // is told to reload below.
        players->Player()->avartar = answer->Avartar;
        players->Player()->playerName = answer->PlayerName;
    }
    if (ViewManager* views = ViewManager::Instance()) {
        if (auto* menu = views->GetViewByName<MainMenuViewController>("main_menu_view")) {
            menu->OnReloadPlayerData();
            menu->CheckMissionNotification();
        }
    }
    Close();
}

void EnterNameViewController::OnBack() {
    Close();
    // Avatar mode ends here. In name mode, going back also drops the login state and replaces the
    // current view with the login view.
    if (IsChangeAvartar) {
        return;
    }
    if (IScreenDataHolder* holder = IScreenDataHolder::Get()) {
        holder->SetIsLogin(false);
    }
    if (ViewManager* views = ViewManager::Instance()) {
        views->CloseCurrentView();
        views->ShowViewByName("login_view");
    }
}

void EnterNameViewController::Update() {
    if (!IsChangeAvartar) {
        // A single space already counts as filled, so an enabled button does not mean a valid
        // name. In avatar mode _isFill keeps its last value.
        _isFill = _enterNameField && !_enterNameField->GetText().empty();
        if (auto* button = _confirmButton.Get()) {
            if (button->Interactable() != _isFill) {
                button->SetInteractable(_isFill);
            }
        }
    }
    if (engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape)) {
        engine::ui::Input::ResetInputAxes();
        OnBack();
    }
}

void EnterNameViewController::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    visitor.Field("_confirmButton", _confirmButton);
    visitor.Field("_confirmChangeButton", _confirmChangeButton);
    visitor.Field("_backButton", _backButton);
    visitor.Field("_enterNameField", _enterNameField);
    visitor.Field("_alertDialog", _alertDialog);
    visitor.Field("_avatarSelectScrollView", _avatarSelectScrollView);
    visitor.Field("_txtTittle", _txtTittle);
    visitor.Field("IsChangeAvartar", IsChangeAvartar);
}

} // namespace game::ui
