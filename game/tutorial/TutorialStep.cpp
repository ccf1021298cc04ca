/*
 * Runs one tutorial panel from activation to hand-over. OnEnable leads to OnActivated, which shows
 * the reveal list and types a page; CompleteTextWriter then takes the player through the other
 * pages, with _contentIndex holding the index of the page to type next. OnNextStep fades the
 * panel, switches this object off and the next step's on, and so starts the same path there.
 * Initialize has to come before activation, because it hides the objects that activation shows.
 * The other helpers give derived steps sound, logging, blinking and alerts.
 */
#include "game/tutorial/TutorialStep.h"

#include "engine/services/Analytics.h"
#include "engine/tween/ComponentTweens.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/AudioManager.h"
#include "game/ui/GameConstant.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/ViewManager.h"

namespace game::tutorial {

void TutorialStep::SetReveal(std::vector<engine::GameObject*> needToShows) {
    _needToShows.clear();
    for (engine::GameObject* object : needToShows) {
        _needToShows.emplace_back(object);
    }
}

void TutorialStep::SetPanel(engine::ui::CanvasGroup* canvasGroup, game::ui::TextWriterEffect* textWriter,
                            engine::ui::Text* textComponent) {
    _canvasGroup = canvasGroup;
    _textWriter = textWriter;
    _textComponent = textComponent;
}

void TutorialStep::SetContents(std::vector<std::string> contentKeys) {
    _contents.clear();
    for (std::string& key : contentKeys) {
        _contents.push_back(TutContent{std::move(key)});
    }
}

void TutorialStep::Initialize(TutorialStep* nextStep, std::function<void()> onComplete) {
    _nextStep = nextStep;
    for (const auto& object : _needToShows) {
        if (object) {
            object->SetActive(false);
        }
    }
    _onComplete = std::move(onComplete);
}

void TutorialStep::OnEnable() {
    OnActivated();
}

void TutorialStep::OnDisable() {
    OnDeactivated();
}

void TutorialStep::OnActivated() {
    // The entries are Refs and are tested one by one, so a missing object is skipped and the rest
    // still show.
    for (const auto& object : _needToShows) {
        if (object) {
            object->SetActive(true);
        }
    }
    TypePage();
}

// Types the page at _contentIndex and then moves the index on, so it counts the pages already
// started. With two pages, activation types page 0 and leaves 1, and the next call types page 1
// and leaves 2, which equals the size and means no page is left. The index is not reset on
// activation.
void TutorialStep::TypePage() {
    game::ui::TextWriterEffect* writer = _textWriter.Get();
    engine::ui::Text* text = _textComponent.Get();
    std::string page;
    if (_contentIndex < static_cast<int>(_contents.size())) {
        page = game::ui::LanguageManager::GetResourceByKey(_contents[_contentIndex].contentKey);
    } else if (text) {
        // With no page left, or none set, the text already in the field is typed out again.
        page = text->GetText();
    }
    if (writer) {
        writer->AddWriter(text, page);
    }
    ++_contentIndex;
}

// Does one thing per call: finishes a running page, or else starts the next, or else returns true.
// A single page therefore needs one call to finish it and a second to get true, unless the typing
// ended by itself. Without a writer, each call just moves on by a page.
bool TutorialStep::CompleteTextWriter() {
    game::ui::TextWriterEffect* writer = _textWriter.Get();
    if (writer && !writer->IsComplete()) {
        writer->Complete();
        return false;
    }
    if (_contentIndex < static_cast<int>(_contents.size())) {
        TypePage();
        return false;
    }
    return true;
}

bool TutorialStep::IsWriterComplete() const {
    game::ui::TextWriterEffect* writer = _textWriter.Get();
    return _contentIndex >= static_cast<int>(_contents.size()) && (!writer || writer->IsComplete());
}

void TutorialStep::WriteTerm(engine::ui::Text* textComponent, const std::string& term) {
    if (game::ui::TextWriterEffect* writer = _textWriter.Get()) {
        writer->AddWriter(textComponent, game::ui::LanguageManager::GetResourceByKey(term));
    }
}

void TutorialStep::OnNextStep() {
    // One hand-over: a second tap during the fade would start the next step twice.
    if (_isLeaving) {
        return;
    }
    _isLeaving = true;
    PlayUIAudio("button");
    // The fade ends later, when the step may be gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    engine::Ref<TutorialStep> self(this);
    auto leave = [self] {
        if (!self) {
            return;
        }
        // Cleared so that the step can be left again if its object is activated once more.
        self->_isLeaving = false;
        // This object goes off before the next goes on, so OnDeactivated drops this step's
        // subscriptions before the next step adds its own.
        self->GetGameObject()->SetActive(false);
        if (TutorialStep* next = self->_nextStep.Get()) {
            next->GetGameObject()->SetActive(true);
        }
        if (self->_onComplete) {
            // Calls a copy, so the function object stays alive even if the call replaces
            // _onComplete or destroys the step.
            std::function<void()> complete = self->_onComplete;
            complete();
        }
    };
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        _fade = engine::tween::Fade(group, FadeOutAlpha, _fadeOutDuration);
        _fade.OnComplete(leave);
    } else {
        // Without a panel group there is nothing to fade, and the hand-over happens within this
        // call.
        leave();
    }
}

void TutorialStep::OnDestroy() {
    _fade.Kill();
}

void TutorialStep::PlayUIAudio(const std::string& clip) {
    if (auto* audio = framework::core::ServiceLocator::Get<game::ui::AudioManager>("default")) {
        audio->PlayUIAudio(clip);
    }
}

void TutorialStep::LogTag(const std::string& tag) {
    engine::services::Analytics::LogEvent(game::ui::GameConstant::TUTORIAL_TRACK, {{tag, tag}});
}

engine::Routine TutorialStep::BlinkLineUpSlot(std::function<std::vector<engine::GameObject*>()> blinked,
                                              std::function<bool()> stop) {
    co_await engine::WaitForSeconds(BlinkSeconds);
    while (true) {
        // The list is asked for again on each round, so objects that come or go during the blink
        // are picked up.
        for (engine::GameObject* object : blinked()) {
            if (object) {
                object->SetActive(!object->ActiveSelf());
            }
        }
        // The test comes after the flip, so the blink can end with objects switched off; callers
        // set them active again.
        if (stop && stop()) {
            co_return;
        }
        co_await engine::WaitForSeconds(BlinkSeconds);
    }
}

void TutorialStep::SetBusy(bool busy) {
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
        views->SetPendingShowViewStatus(busy);
    }
}

bool TutorialStep::IsAlertShowing() {
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    game::ui::AlertDialog* alert = views ? views->GetAlertDialog() : nullptr;
    return alert && alert->GetGameObject()->ActiveSelf();
}

void TutorialStep::TellFailure(const std::string& key) {
    // An alert that is already up is left alone, so its message is not replaced by this more
    // general one.
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance(); views && !IsAlertShowing()) {
        views->ShowAlertText(key);
    }
}

void TutorialStep::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_needToShows", _needToShows);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_contents", _contents);
    visitor.Field("_textWriter", _textWriter);
    visitor.Field("_textComponent", _textComponent);
    visitor.Field("_fadeOutDuration", _fadeOutDuration);
    visitor.Field("_nextStep", _nextStep);
    visitor.Field("_contentIndex", _contentIndex);
}

} // namespace game::tutorial
