// The languages window: opened from its button, and its rows tapped through the hit test once the
// window's entry is over.
#include <gtest/gtest.h>

#include "foundation/i18n/I18n.h"
#include "foundation/i18n/I18nTranslatableObject.h"
#include "platform/engine/Engine.h"
#include "platform/services/Preferences.h"
#include "platform/toolkit/Text.h"
#include "ui/languages/LanguageRow.h"
#include "ui/languages/LanguagesButton.h"
#include "ui/support/UiFixture.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using namespace uitest;

namespace {

// Stands for the row's grey-scale effect: only its switch matters.
class Greyscale : public platform::Component {};

// Adds a translated title to the scene, so that a language change can be seen outside the window,
// and helpers to open the window and find its rows.
class Languages : public UiFixture {
protected:
    Languages() {
        // A translated text of the scene, refilled when the language changes.
        auto text = platform::GameObject::Create("Title", sceneButton->gameObject().ref());
        // The Text is added first, so it is there for I18nText to fill. The key reads
        // "Information" in English and "Informacja" in Polish.
        text->AddComponent<platform::Text>();
        text->AddComponent<I18nText>("INFORMATION");
        title = text->GetComponent<platform::Text>();
    }

    platform::Ref<BaseWindowScript> OpenLanguagesWindow() {
        // The component is added on the first call only, since one test opens the window twice
        // from the same button. The frame after it lets the new component start before the tap.
        if (!sceneButton->gameObject().GetComponent<LanguagesButton>()) sceneButton->gameObject().AddComponent<LanguagesButton>();
        frames.Tick();
        Tap(sceneButton->gameObject());
        auto& windows = WindowsSpawner::instance()->gameObject();
        // The newest window is the spawner's last child. The wait of 0.4 seconds lets its entry
        // finish, so that the rows take taps.
        auto window = windows.GetChild(windows.childCount() - 1)->GetComponent<BaseWindowScript>();
        frames.Advance(0.4);
        return window;
    }
    // Returns the first row found for the language, or an empty reference if there is none. The
    // tests dereference the result directly, so they need the row to exist.
    platform::Ref<LanguageRow> Row(const BaseWindowScript& window, Language language) {
        for (auto& row : window.gameObject().GetComponentsInChildren<LanguageRow>())
            if (row->language == language) return row;
        return {};
    }
    platform::Preferences& preferences() { return frames.engine().Service<platform::Preferences>(); }

    platform::Ref<platform::Text> title;
};

}  // namespace

// Would catch a choice that refills no text, is not remembered, or leaves the window open.
TEST_F(Languages, TappingAnAvailableRowSelectsItsLanguageRemembersItAndClosesTheWindow) {
    auto window = OpenLanguagesWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->gameObject().name(), "LanguagesWindow");
    auto polish = Row(*window, Language::pl);
    EXPECT_EQ(polish->languageText->text(), "Polski");
    EXPECT_EQ(polish->languageImage->sprite(), "flag_pl");
    // The starting point for the check after the tap: without it, a title that was Polish from the
    // start would pass.
    EXPECT_EQ(title->text(), "Information");

    Tap(polish->gameObject());
    EXPECT_EQ(I18n::GetSelectedLanguage(), Language::pl);
    EXPECT_EQ(title->text(), "Informacja") << "translated texts are refilled";
    EXPECT_EQ(preferences().GetString("language"), "pl");
    frames.Advance(1);
    // A window counts as closed in any of three states: its reference is empty, it is inactive, or
    // its destruction has been requested.
    EXPECT_FALSE(window && window->gameObject().activeInHierarchy() && !window->gameObject().IsDestroyRequested())
        << "the window closes after a choice";

    // Choosing English again shows that the window can be reopened from the same button and that
    // the remembered "pl" is overwritten, not just written once.
    window = OpenLanguagesWindow();
    Tap(Row(*window, Language::en)->gameObject());
    EXPECT_EQ(I18n::GetSelectedLanguage(), Language::en);
    EXPECT_EQ(preferences().GetString("language"), "en");
}

TEST_F(Languages, AnUnavailableRowSaysComingSoonInItsDisabledColourAndIgnoresTaps) {
    auto window = OpenLanguagesWindow();
    auto panel = window->contentWindow->gameObject().ref();
    // A row built like the template's, but not available.
    auto object = platform::GameObject::Create("Row_soon", panel);
    // Switched off while it is put together, so that LanguageRow wakes with its fields filled in.
    // Awake from the start, it would see no text, no button and the default availability.
    object->SetActive(false);
    // The rectangle and the image give the tap below something to hit, so that a language left
    // unchanged means the row ignored the tap and not that the tap missed.
    auto rect = object->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({700, 100});
    rect->SetAnchoredPosition({0, -200});
    object->AddComponent<platform::Image>();
    auto button = object->AddComponent<platform::Button>();
    auto row = object->AddComponent<LanguageRow>();
    const platform::Color grey{0.4f, 0.4f, 0.4f, 1};
    // The row has a real name and a real language. Showing "Coming soon" therefore means the name
    // was replaced, and a tap that got through would visibly select Polish.
    row->languageName = "Polski";
    row->language = Language::pl;
    row->languageText = object->AddComponent<platform::Text>();
    row->button = button;
    row->isAvailable = false;
    row->disabledLanguageTextColor = grey;
    row->grayscaleEffect = object->AddComponent<Greyscale>();
    object->SetActive(true);

    EXPECT_EQ(row->languageText->text(), "Coming soon");
    EXPECT_EQ(row->languageText->color(), grey);
    EXPECT_TRUE(row->grayscaleEffect->enabled());
    EXPECT_FALSE(Row(*window, Language::en)->grayscaleEffect) << "the template's rows have no effect set";
    Tap(*object);
    EXPECT_EQ(I18n::GetSelectedLanguage(), Language::en);
    // English is also the language at the start, so the selection alone proves little. A choice is
    // written to the preferences, and the missing key shows that none was made.
    EXPECT_FALSE(preferences().HasKey("language"));

    // Another language chosen: the row says it in that language.
    Tap(Row(*window, Language::pl)->gameObject());
    // This relies on Row finding the template's Polish row ahead of Row_soon, which has the same
    // language. The text is read right after the tap, without reopening the window.
    EXPECT_EQ(row->languageText->text(), "Już wkrótce");
}
