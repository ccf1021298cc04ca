/*
 * Assembles the settings screen in code: pictures, labels and buttons first, then the controller,
 * then the wiring between them. A tap goes from a pill's click listener to its SettingOnOffToggle,
 * whose change event calls the controller's handler for that setting. The replay and close buttons
 * call the controller directly. The tree is returned inactive with its wiring complete, so the
 * values set at the first showing already reach the handlers.
 */
#include "game/ui/SettingsViewPrefab.h"

#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/NewButton.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/SettingOnOffToggle.h"
#include "game/ui/SettingViewController.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::GameObject;
using engine::world::TextAnchor;

namespace {

// One row: the switch's name on the left, an on/off pill on the right whose button flips it.
SettingOnOffToggle* BuildSwitch(const char* name, const char* key, engine::Transform* parent, float y) {
    engine::ui::Image* row =
        UiFactory::CreateImage(name, parent, {0, y}, {760, 104}, ScreenStyle::PanelLight);
    // The row is a plain background and takes no taps; the switch is flipped by the pill's button.
    row->SetRaycastTarget(false);
    engine::ui::Text* label = UiFactory::CreateLocalizedLabel("Label", row->GetTransform(), key, 42,
                                                              ScreenStyle::Text, TextAnchor::MiddleLeft);
    // On a label stretched over the row, a size delta of -60 makes it 60 units narrower than the
    // row: 700 of 760.
    UiFactory::RT(label->GetGameObject())->SetSizeDelta({-60, 0});

    NewButton* pill =
        UiFactory::CreateButton("Switch", row->GetTransform(), "", {210, 0}, {280, 76}, ScreenStyle::Panel);
    // The pill shows its own two labels, so the button's built-in caption is hidden. This runs
    // before those labels exist, so the lookup cannot pick one of them. It also relies on
    // CreateButton making a text even for an empty caption.
    pill->GetGameObject()->GetComponentInChildren<engine::ui::Text>()->GetGameObject()->SetActive(false);
    // Each half is 136 wide and centred 68 from the middle, so the two meet at the centre and
    // cover 272 of the pill's 280 units. They ignore taps so that the button beneath receives
    // them.
    auto half = [&](const char* part, float x, engine::Color color) {
        engine::ui::Image* image =
            UiFactory::CreateSwatchImage(part, pill->GetTransform(), {x, 0}, {136, 68}, color);
        image->SetRaycastTarget(false);
        return image->GetGameObject();
    };
    GameObject* onState = half("OnState", -68, ScreenStyle::Confirm);
    GameObject* offState = half("OffState", 68, ScreenStyle::Cancel);
    engine::ui::Text* onText =
        UiFactory::CreateLocalizedLabel("OnText", pill->GetTransform(), "settings_on", 34, ScreenStyle::Text);
    // The anchors give this label the left half of the pill, over OnState; the other label gets
    // the right half.
    UiFactory::RT(onText->GetGameObject())->SetAnchors({0, 0}, {0.5f, 1});
    engine::ui::Text* offText = UiFactory::CreateLocalizedLabel("OffText", pill->GetTransform(),
                                                                "settings_off", 34, ScreenStyle::Text);
    UiFactory::RT(offText->GetGameObject())->SetAnchors({0.5f, 0}, {1, 1});

    // The toggle sits on the row while the click comes from the pill, hence the explicit listener
    // below.
    auto* toggle = row->GetGameObject()->AddComponent<SettingOnOffToggle>();
    toggle->SetParts(onState, offState, onText, offText, ScreenStyle::SoftText, ScreenStyle::Text);
    pill->AddOnClickListener(toggle, &SettingOnOffToggle::OnChangeValue);
    return toggle;
}

} // namespace

SettingViewController* SettingsViewPrefab::Build(engine::Transform* parent) {
    GameObject* root = UiFactory::CreateStretched("SettingsView", parent);
    root->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Dim); // takes the taps meant for below
    engine::ui::Image* box =
        UiFactory::CreateImage("Box", root->GetTransform(), {0, 0}, {900, 860}, ScreenStyle::Panel);
    engine::Transform* area = box->GetTransform();
    engine::ui::Text* title =
        UiFactory::CreateLocalizedLabel("Title", area, "settings_tittle", 60, ScreenStyle::Gold);
    // The title takes the top 14% of the box, about 120 of its 860 units.
    UiFactory::RT(title->GetGameObject())->SetAnchors({0, 0.86f}, {1, 1});

    // Rows are 125 apart and 104 high, which leaves a gap of 21 between neighbours. A further
    // switch needs the same step and room above the replay button.
    SettingOnOffToggle* music = BuildSwitch("Music", "settings_music", area, 240);
    SettingOnOffToggle* sound = BuildSwitch("Sound", "settings_sound", area, 115);
    SettingOnOffToggle* vibrate = BuildSwitch("Vibration", "settings_vibration", area, -10);
    SettingOnOffToggle* hint = BuildSwitch("Hints", "settings_hints", area, -135);
    NewButton* replay = UiFactory::CreateButton(
        "ReplayTutorialButton", area, UiFactory::Localized("settings_replay_tutorial", "Replay tutorial"),
        {0, -300}, {520, 110}, ScreenStyle::Button);
    NewButton* close =
        UiFactory::CreateButton("CloseButton", area, "X", {390, 370}, {100, 100}, ScreenStyle::Cancel);

    auto* settings = root->AddComponent<SettingViewController>();
    settings->SetViewName("settings_view");
    settings->SetToggles(music, sound, vibrate, hint);
    // Each switch must be paired with its own handler here; a swapped pair would compile and
    // change the wrong setting.
    music->OnValueChange().Subscribe(settings, &SettingViewController::OnSetMusicOnOff);
    sound->OnValueChange().Subscribe(settings, &SettingViewController::OnSetSoundOnOff);
    vibrate->OnValueChange().Subscribe(settings, &SettingViewController::OnSetVibrateOnOff);
    hint->OnValueChange().Subscribe(settings, &SettingViewController::OnValueHintChanged);
    replay->AddOnClickListener(settings, &SettingViewController::ResetTutorial);
    close->AddOnClickListener(settings, &SettingViewController::OnClose);
    auto* effect = root->AddComponent<FadeScaleEffectHandler>();
    effect->ShowTween().endValue = 1;
    // Hidden last, once all parts and listeners are in place.
    root->SetActive(false);
    return settings;
}

} // namespace game::ui
