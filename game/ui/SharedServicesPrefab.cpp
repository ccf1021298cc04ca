/*
 * Creates the audio manager, the object pools and the network watcher, or picks up the ones
 * already alive. Build asks Reuse for each service first and calls a builder when nothing is
 * found. The audio builder turns the names from ClipNames into clip objects, so that list decides
 * which sounds the manager is given. The network builder makes a hidden full-screen panel and
 * hands it to the watcher.
 */
#include "game/ui/SharedServicesPrefab.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/ui/AudioManager.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/NetworkAlertPanel.h"
#include "game/ui/NetworkCheck.h"
#include "game/ui/PoolingManager.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::GameObject;

// Returns 34 names: 26 fixed ones, then three main-menu return tracks, three shop tracks and two
// low-health shop tracks, numbered from 1. The clips are identified by these strings, so a renamed
// sound must be renamed here too.
std::vector<std::string> SharedServicesPrefab::ClipNames() {
    std::vector<std::string> names = {
        "bgm_main",           "bgm_combat",         "menu_taptoplay",       "card_hover",
        "card_click_on",      "card_buy_merge",     "card_level_up",        "card_move",
        "card_sell",          "combat_attack",      "effect_buff_throw",    "effect_buff_hit",
        "effect_dmg_throw",   "effect_dmg_hit",     "effect_summon",        "effect_poison_activate",
        "effect_poison_hit",  "combat_win",         "combat_lose",          "button",
        "notification_popup", "shop_button_freeze", "shop_button_unfreeze", "shop_button_go",
        "shop_reroll",        "shop_tierup"};
    // One pass adds a name to both families, such as "bgm_shop_2" and "bgm_mainmenu_return_2", so
    // both must have the same number of tracks.
    for (int i = 1; i <= 3; ++i) {
        names.push_back("bgm_mainmenu_return_" + std::to_string(i));
        names.push_back("bgm_shop_" + std::to_string(i));
    }
    for (int i = 1; i <= 2; ++i) {
        names.push_back("bgm_shop_lowhealth_" + std::to_string(i));
    }
    return names;
}

AudioManager* SharedServicesPrefab::BuildAudioManager() {
    GameObject* root = GameObject::Create("AudioManager");
    // Each source gets its own child object under the manager, so it stays with the manager and
    // has its own volume. Play-on-awake is off, so a source does not start by itself when it is
    // created.
    auto source = [root](const char* name, float volume) {
        auto* s = GameObject::Create(name, root->GetTransform())->AddComponent<engine::audio::AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetVolume(volume);
        return s;
    };
    engine::audio::AudioSource* main = source("EffectsAudio", 1.0f);
    engine::audio::AudioSource* ui = source("InterfaceAudio", 1.0f);
    engine::audio::AudioSource* music = source("MusicAudio", 0.6f);
    auto* audio = root->AddComponent<AudioManager>();
    audio->SetSources(main, ui, music);
    std::vector<std::shared_ptr<engine::audio::AudioClip>> clips;
    // A clip carries just its name at this point, so building the whole list loads no sound data.
    for (const std::string& name : ClipNames()) {
        auto clip = std::make_shared<engine::audio::AudioClip>(); // finds its file when first played
        clip->SetName(name);
        clips.push_back(std::move(clip));
    }
    audio->SetAudioClips(std::move(clips));
    return audio;
}

NetworkCheck* SharedServicesPrefab::BuildNetworkCheck() {
    engine::ui::Canvas* canvas = UiFactory::CreateCanvas("NetworkCheck", NetworkPanelSortingOrder);
    GameObject* panel = UiFactory::CreateStretched("NetworkAlertPanel", canvas->GetTransform());
    panel->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.75f});
    // The text is looked up once, while the panel is built. The English sentence stands in when
    // the lookup gives an empty string, so the panel is not left blank.
    std::string message = LanguageManager::GetResourceByKey("network_offline");
    UiFactory::CreateLabel("Message", panel->GetTransform(),
                           message.empty() ? "No internet connection. Waiting for the network..." : message,
                           48, engine::Color::White());
    panel->AddComponent<NetworkAlertPanel>();
    panel->SetActive(false);
    // The watcher sits on the canvas object rather than on the panel, so hiding the panel does not
    // deactivate the watcher with it.
    auto* watcher = canvas->GetGameObject()->AddComponent<NetworkCheck>();
    watcher->SetNetworkAlertPanel(panel);
    return watcher;
}

// Each service is tested on its own: if just one is missing, that one is built and the others keep
// their state.
SharedServicesPrefab::Services SharedServicesPrefab::Build() {
    Services services;
    services.audio = Reuse<AudioManager>();
    if (!services.audio) {
        services.audio = BuildAudioManager();
    }
    services.pools = Reuse<PoolingManager>();
    if (!services.pools) {
        services.pools = GameObject::Create("PoolingManager")->AddComponent<PoolingManager>();
    }
    services.network = Reuse<NetworkCheck>();
    if (!services.network) {
        services.network = BuildNetworkCheck();
    }
    return services;
}

} // namespace game::ui
