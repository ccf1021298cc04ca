/*
 * Assembles the energy panel in code: a dimmed root, a box with three stacked texts, and an
 * EnergyHubDetail that receives pointers to two of them. The effect handler sits on the same root
 * and is reached through the two callbacks stored in the detail, so that class needs no knowledge
 * of the handler. Build returns the detail with its root switched off.
 */
#include "game/ui/EnergyHubDetailPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/EnergyHubDetail.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::GameObject;
using engine::world::TextAnchor;

namespace {

engine::ui::Text* Paragraph(const char* name, engine::Transform* parent, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax, int fontSize, engine::Color color) {
    // With the anchors spread across the parent, the size delta is added to its width: in the
    // 760-wide box, -80 leaves 680 for the wrapped text.
    GameObject* area = UiFactory::CreateRect(name, parent, anchorMin, anchorMax, {0, 0}, {-80, 0});
    auto* text = area->AddComponent<engine::ui::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    text->SetWrap(true);
    return text;
}

} // namespace

game::net::EnergyHubDetail* EnergyHubDetailPrefab::Build(engine::Transform* parent) {
    GameObject* root = UiFactory::CreateStretched("EnergyHubDetail", parent);
    root->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Dim);
    engine::ui::Image* box =
        UiFactory::CreateImage("Box", root->GetTransform(), {0, 0}, {760, 400}, ScreenStyle::Panel);
    engine::ui::Text* title = UiFactory::CreateLocalizedLabel("Title", box->GetTransform(),
                                                              "mainmenu_energy_title", 52, ScreenStyle::Gold);
    // The texts share the 400-high box by anchors: 112 units for the title, 120 for the value and
    // 136 for the cooldown. Neighbours meet at 0.72 and 0.42, so moving one edge means moving the
    // other text's edge too.
    UiFactory::RT(title->GetGameObject())->SetAnchors({0, 0.72f}, {1, 1});
    engine::ui::Text* value =
        UiFactory::CreateLabel("CurrentValue", box->GetTransform(), "", 64, ScreenStyle::Text);
    UiFactory::RT(value->GetGameObject())->SetAnchors({0, 0.42f}, {1, 0.72f});
    engine::ui::Text* cooldown =
        Paragraph("CooldownTime", box->GetTransform(), {0, 0.08f}, {1, 0.42f}, 34, ScreenStyle::SoftText);
    auto* detail = root->AddComponent<game::net::EnergyHubDetail>();
    detail->_txtCurrentValue = value;
    detail->_txtCooldownTime = cooldown;
    auto* effect = root->AddComponent<FadeScaleEffectHandler>();
    engine::Ref<FadeScaleEffectHandler> handler(effect);
    // The callback captures a Ref, so calling it after the handler is destroyed does nothing.
    detail->showEffect = [handler] {
        if (handler) {
            handler->Show();
        }
    };
    detail->hideEffect = [handler] {
        if (handler) {
            handler->Hide({}, true);
        }
    };
    root->SetActive(false);
    return detail;
}

} // namespace game::ui
