#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/tutorial/TutContent.h"
#include "game/ui/TextWriterEffect.h"

namespace game::tutorial {

// One scripted step of the tutorial: a panel that reveals parts of the shop screen, types its dialogue pages
// and sets up the shop when its object becomes active, and that hands over to the next step with a short
// fade. What a step reveals stays visible for the rest of the tutorial.
class TutorialStep : public engine::Component {
public:
    // Keeps the next step and the completion; hides the reveal list.
    void Initialize(TutorialStep* nextStep, std::function<void()> onComplete);
    // Finishes the page being typed, else types the next page; true once every page has been shown in full.
    bool CompleteTextWriter();
    // The button sound, then the fade; the step's object goes inactive and the next step's becomes active.
    virtual void OnNextStep();

    bool IsWriterComplete() const;
    TutorialStep* NextStep() const { return _nextStep.Get(); }
    int ContentIndex() const { return _contentIndex; }
    // The step is fading out toward the next one; it takes nothing further meanwhile.
    bool IsLeaving() const { return _isLeaving; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

    // Scene set-up.
    void SetReveal(std::vector<engine::GameObject*> needToShows);
    void SetPanel(engine::ui::CanvasGroup* canvasGroup, game::ui::TextWriterEffect* textWriter,
                  engine::ui::Text* textComponent);
    void SetContents(std::vector<std::string> contentKeys);
    const std::vector<TutContent>& Contents() const { return _contents; }
    engine::ui::Text* TextComponent() const { return _textComponent.Get(); }
    game::ui::TextWriterEffect* TextWriter() const { return _textWriter.Get(); }
    engine::ui::CanvasGroup* PanelGroup() const { return _canvasGroup.Get(); }

    static constexpr float DefaultFadeOutDuration = 0.3f;
    static constexpr float FadeOutAlpha = 0.1f;

protected:
    // Runs each time the step's object becomes active; every step runs this first.
    virtual void OnActivated();
    // Runs each time the step's object becomes inactive: steps drop their subscriptions here.
    virtual void OnDeactivated() {}

    // The typewriter on a text field of the step, with the current-language text of a term.
    void WriteTerm(engine::ui::Text* textComponent, const std::string& term);
    static void PlayUIAudio(const std::string& clip);
    static void LogTag(const std::string& tag);
    // Every BlinkSeconds, after a first wait, flips the active state of the blinked objects; with a stop
    // test, that test is asked after each flip and ends the blink.
    engine::Routine BlinkLineUpSlot(std::function<std::vector<engine::GameObject*>()> blinked,
                                    std::function<bool()> stop);
    // The view manager's busy flag of the scene.
    static void SetBusy(bool busy);
    // An alert is up (a refusal shows the server's own message).
    static bool IsAlertShowing();
    // Tells the player that a request did not come back, unless an alert already says why.
    static void TellFailure(const std::string& key);

    static constexpr float BlinkSeconds = 0.2f;
    static constexpr float StopBlinkSeconds = 2;

private:
    void TypePage();

    std::vector<engine::Ref<engine::GameObject>> _needToShows;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    std::vector<TutContent> _contents;
    engine::Ref<game::ui::TextWriterEffect> _textWriter;
    engine::Ref<engine::ui::Text> _textComponent;
    float _fadeOutDuration = DefaultFadeOutDuration;
    engine::Ref<TutorialStep> _nextStep;
    std::function<void()> _onComplete;
    int _contentIndex = 0;
    bool _isLeaving = false;
    engine::tween::Tween _fade;
};

MENAGERIE_TYPE(TutorialStep, "game::tutorial::TutorialStep", engine::Component)

} // namespace game::tutorial
