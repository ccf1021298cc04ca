#pragma once

#include <string>

#include "engine/core/Type.h"
#include "game/tutorial/TutorialStep.h"

namespace game::tutorial {

// The end: the shop goes, the tutorial is marked as seen and the transition bar runs to full and loads the
// main menu while the last page is typed.
class TutorialStep11 : public TutorialStep {
public:
    // The bar's completion: loads "MainMenu" once however often it runs.
    void LoadScene(const std::string& hubID);
    bool IsLoading() const { return _isLoading; }

protected:
    void OnActivated() override;

private:
    bool _isLoading = false;
};

MENAGERIE_TYPE(TutorialStep11, "game::tutorial::TutorialStep11", TutorialStep)

} // namespace game::tutorial
