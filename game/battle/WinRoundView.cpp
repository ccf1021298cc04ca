/*
 * Shows the outcome of a round that was won or drawn. SetData reduces the result text to one
 * victory flag, which drives the cup group, the title and the track filled by the base class.
 * OnAppear plays the effect without looking at that flag.
 */
#include "game/battle/WinRoundView.h"

#include <algorithm>
#include <cctype>

#include "game/ui/GameConstant.h"

namespace game::battle {

namespace {

// Makes the comparison ignore case and outer whitespace: " Victory\n" becomes "VICTORY". The
// lambdas take unsigned char because toupper and isspace are undefined for negative char values.
std::string UpperTrimmed(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // base() of the reverse iterator points just past the last character kept: for "WIN  " the
    // search stops at index 2, base() is index 3, and the two blanks go. Text that was all blank
    // is already empty here.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

} // namespace

void WinRoundView::SetParts(engine::ui::Text* currentCupTxt, engine::ui::Text* maxCupTxt,
                            engine::ui::Text* tittle, engine::world::ParticleEffect* effectWin,
                            engine::GameObject* cupGroup) {
    _currentCupTxt = currentCupTxt;
    _maxCupTxt = maxCupTxt;
    _tittle = tittle;
    _effectWin = effectWin;
    _cupGroup = cupGroup;
}

void WinRoundView::SetData(int currentCup, int maxCup, const std::string& result,
                           const game::net::ModelList<game::net::BattleStepDetail>& processData) {
    if (auto* text = _currentCupTxt.Get()) {
        text->SetText(std::to_string(currentCup));
    }
    if (auto* text = _maxCupTxt.Get()) {
        text->SetText("/" + std::to_string(maxCup));
    }
    // The constant itself must be upper case and free of outer blanks for a match to be possible.
    // Every other result, empty text included, is treated as a draw.
    bool victory = UpperTrimmed(result) == game::ui::GameConstant::VICTORY;
    if (auto* group = _cupGroup.Get()) {
        group->SetActive(victory);
    }
    if (auto* title = _tittle.Get()) {
        title->SetText(victory ? WonTitle : DrawTitle);
    }
    FillTrack(victory, processData, currentCup, maxCup);
}

void WinRoundView::OnAppear() {
    if (auto* effect = _effectWin.Get()) {
        effect->Play();
    }
}

void WinRoundView::Reflect(engine::Visitor& visitor) {
    RoundResultPanel::Reflect(visitor);
    visitor.Field("_currentCupTxt", _currentCupTxt);
    visitor.Field("_maxCupTxt", _maxCupTxt);
    visitor.Field("_tittle", _tittle);
    visitor.Field("_effectWin", _effectWin);
    visitor.Field("_cupGroup", _cupGroup);
}
} // namespace game::battle
