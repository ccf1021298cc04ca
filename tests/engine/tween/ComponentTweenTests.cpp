/*
 * Checks the tween shortcuts that drive one property of a component: alpha, colour, volume, fill
 * amount and font size. A table pairs the call that makes a tween with a reader for the property
 * it should move, and one loop runs the cases in turn on shared components. A second test covers
 * writes made during a fade, killing by target, null components and destroyed ones. Step counts
 * rest on a frame of 0.125 s, so eight steps finish a tween of one second.
 */
#include "TweenFixture.h"

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"

using namespace engine;
using namespace engine::tween;
using tween_tests::TweenTest;

namespace {

TEST_F(TweenTest, NamedKindsAnimateTheirPropertyFromItsValueAtStart) {
    GameObject* o = GameObject::CreateWith<ui::RectTransform>("Widget");
    auto* group = o->AddComponent<ui::CanvasGroup>();
    auto* image = o->AddComponent<ui::Image>();
    GameObject* label = GameObject::CreateWith<ui::RectTransform>("Label", o->GetTransform());
    auto* text = label->AddComponent<ui::Text>();
    GameObject* figure = GameObject::Create("Figure");
    auto* sprite = figure->AddComponent<world::SpriteRenderer>();
    auto* source = figure->AddComponent<audio::AudioSource>();
    image->SetType(ui::ImageType::Filled);

    struct Case {
        const char* name;
        Object* target;
        // Held as a function so that the tween comes into being when its case runs. Built together
        // with the table, the tweens would all run at once and fight over the shared components.
        std::function<Tween()> make; // from the start value to the end in 1 s
        std::function<float()> read;
        float start, middle, end;
    };
    const Case cases[] = {
        {"group fade", group, [&] { return Fade(group, 0, 1); }, [&] { return group->Alpha(); }, 1, 0.5f, 0},
        {"image fade", image, [&] { return Fade(image, 0.2f, 1); }, [&] { return image->GetColor().a; }, 1,
         0.6f, 0.2f},
        {"text fade", text, [&] { return Fade(text, 0, 1); }, [&] { return text->GetColor().a; }, 1, 0.5f, 0},
        {"sprite fade", sprite, [&] { return Fade(sprite, 0, 1); }, [&] { return sprite->GetColor().a; }, 1,
         0.5f, 0},
        {"volume", source, [&] { return Fade(source, 0.5f, 1); }, [&] { return source->Volume(); }, 1, 0.75f,
         0.5f},
        {"graphic colour", image,
         [&] {
             return ColorTo(image, {0, 1, 0, 1}, 1);
         },
         [&] { return image->GetColor().r; }, 1, 0.5f, 0},
        {"sprite colour", sprite,
         [&] {
             return ColorTo(sprite, {0, 0, 0, 0.5f}, 1);
         },
         [&] { return sprite->GetColor().a; }, 1, 0.75f, 0.5f},
        {"fill", image, [&] { return FillAmount(image, 0.25f, 1); }, [&] { return image->FillAmount(); }, 1,
         0.625f, 0.25f},
        {"font size", text, [&] { return FontSize(text, 41, 1); }, [&] { return text->FontSize(); }, 32,
         36.5f, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Confirms that the previous case was put back. Since the tween takes its start from the
        // current value, a leftover would shift the middle value as well.
        EXPECT_FLOAT_EQ(c.read(), c.start);
        Tween t = c.make();
        // The middle values are plain averages of start and end, which holds for a linear ease.
        // For the image fade, half of the way from 1 to 0.2 is 0.6.
        t.SetEase(Ease::Linear);
        EXPECT_EQ(t.Target(), c.target); // the component itself, not its transform
        app.Step(4);
        EXPECT_FLOAT_EQ(c.read(), c.middle);
        app.Step(4);
        EXPECT_FLOAT_EQ(c.read(), c.end);
        EXPECT_FALSE(t.IsActive());
        // Put back for the cases that share a component.
        group->SetAlpha(1);
        image->SetColor(Color::White());
        image->SetFillAmount(1);
        // The font size is not put back, because a single case uses it. It stays at 41, and the
        // check after the loop counts on that.
        text->SetColor(Color::White());
        sprite->SetColor(Color::White());
        source->SetVolume(1);
    }
    // The font size stays fractional where the tween left it mid-way.
    Tween grow = FontSize(text, 40, 1).SetEase(Ease::Linear);
    app.Step(1);
    // One step is an eighth of the way from 41 to 40, which gives 40.875. Rounding to whole sizes
    // would show here.
    EXPECT_FLOAT_EQ(text->FontSize(), 41 - 0.125f);
    grow.Kill();
}

TEST_F(TweenTest, FadesKeepColourChangesMadeMeanwhileAndStopWithTheirComponent) {
    GameObject* o = GameObject::CreateWith<ui::RectTransform>("Widget");
    auto* image = o->AddComponent<ui::Image>();
    Tween fade = Fade(image, 0, 1).SetEase(Ease::Linear);
    app.Step(2);
    // Alpha is 0.75 after two steps. Passing the current alpha back leaves the fade's progress
    // alone and changes the other channels.
    image->SetColor({1, 0, 0, image->GetColor().a}); // turned red half-way through the fade
    app.Step(2);
    // Red survives two more steps, so the fade writes alpha alone and does not restore a colour
    // remembered from its start.
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.5f));
    // Killing by the component stops it; by its transform does not.
    EXPECT_EQ(TweenManager::Kill(o->GetTransform()), 0);
    EXPECT_EQ(TweenManager::Kill(image), 1);
    EXPECT_FALSE(fade.IsActive());
    // A missing component gives an empty handle, not a crash.
    EXPECT_FALSE(Fade(static_cast<ui::CanvasGroup*>(nullptr), 0, 1).IsValid());
    // A bare nullptr is enough here, while Fade needs the cast above to pick one of its overloads.
    EXPECT_FALSE(FontSize(nullptr, 10, 1).IsValid());
    // A destroyed component ends its tween silently.
    auto* group = o->AddComponent<ui::CanvasGroup>();
    Tween groupFade = Fade(group, 0, 1);
    engine::Destroy(group);
    app.Step(2);
    EXPECT_FALSE(groupFade.IsActive());
}

} // namespace
