// Small dialogs built with the builder and shown by the spawner, clicked through the hit test once
// their entry is over: button texts, the order in which a caller and the dialog hear a click, and
// whether the dialog closes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/i18n/I18n.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/support/UiFixture.h"

using namespace game;
using namespace uitest;

namespace {

// Adds to the UI fixture the waits and clicks that the dialog tests share. The waits matter: a
// dialog takes taps once its entry is over, and its reference turns empty once its exit has
// finished.
class Dialogs : public UiFixture {
protected:
    // Past the entry, so that taps reach the dialog.
    platform::Ref<DialogWindow> Shown(DialogEndStageBuilder builder) {
        auto dialog = builder.Show();
        frames.Advance(0.4);
        return dialog;
    }
    void Click(const platform::Ref<platform::Button>& button) { Tap(button->gameObject()); }
    void FinishExit() { frames.Advance(0.5); }
    // Reads the button's own switch and not its parents', so it can be asked straight after Show,
    // before any frame has run.
    static bool Visible(const platform::Ref<platform::Button>& button) { return button->gameObject().activeSelf(); }
};

}  // namespace

TEST_F(Dialogs, BlankButtonTextsReadOkOrTheTranslatedYesAndNo) {
    // One text serves both kinds of dialog. Yes and No follow the language, while Ok is the same
    // in the Polish row too.
    struct Case {
        const char* name;
        Language language;
        std::string text;
        const char* yes;
        const char* no;
    };
    const Case cases[] = {
        {"empty", Language::en, "", "Yes", "No"},
        {"white space", Language::en, " \t ", "Yes", "No"},
        {"empty, Polish", Language::pl, "", "Tak", "Nie"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The language is chosen before the dialogs are built, because their labels are read right
        // after Show.
        I18n::instance()->SelectLanguage(c.language);
        auto simple = DialogBuilder("T", "M").Simple({}, c.text).Show();
        EXPECT_EQ(LabelOf(simple->neutralButton), "Ok");
        EXPECT_TRUE(Visible(simple->neutralButton));
        EXPECT_FALSE(Visible(simple->positiveButton));
        EXPECT_FALSE(Visible(simple->negativeButton));

        auto alert = DialogBuilder("T", "M").Alert({}, {}, c.text, c.text).Show();
        EXPECT_EQ(LabelOf(alert->positiveButton), c.yes);
        EXPECT_EQ(LabelOf(alert->negativeButton), c.no);
        EXPECT_FALSE(Visible(alert->neutralButton));
    }
    // Back to English after the Polish case. Texts that aren't blank are used as given, without
    // translation.
    I18n::instance()->SelectLanguage(Language::en);
    auto given = DialogBuilder("T", "M").Alert({}, {}, "UPDATE", "SKIP").Show();
    EXPECT_EQ(LabelOf(given->positiveButton), "UPDATE");
    EXPECT_EQ(LabelOf(given->negativeButton), "SKIP");
}

TEST_F(Dialogs, SimpleInformationDialogIsTitledAndClosable) {
    auto dialog = DialogBuilder::ShowSimpleInformationDialog("Hello");
    EXPECT_EQ(dialog->titleText->text(), "Information");
    EXPECT_EQ(dialog->messageText->text(), "Hello");
    EXPECT_EQ(LabelOf(dialog->neutralButton), "Ok");
    EXPECT_TRUE(Visible(dialog->closeButton));
    // The dialog hangs directly under the spawner's own object.
    EXPECT_EQ(dialog->gameObject().parent().get(), &DialogsSpawner::instance()->gameObject());
}

// A caller subscribing right after Show hears the click before the dialog runs its action and closes.
TEST_F(Dialogs, CallersHandlerRunsBeforeTheActionAndTheClose) {
    std::vector<std::string> heard;
    // Declared ahead of the builder call because the action captures it by reference. The action
    // runs only on a click, when the variable has long been assigned.
    platform::Ref<DialogWindow> dialog;
    // The action records "closing" if the exit has already begun and "action" if not, so one entry
    // shows both that it ran and that it ran before the close.
    dialog = DialogBuilder("T", "M").Alert([&] { heard.push_back(dialog->IsAnimating() ? "closing" : "action"); }, {}).Show();
    // Subscribed after Show, yet expected to be heard first. AddTo ties the subscription to the
    // dialog, so it ends along with it.
    dialog->OnPositiveButtonClicked()
        .Subscribe([&](platform::Unit) { heard.push_back("caller"); })
        .AddTo(*dialog);
    frames.Advance(0.4);
    Click(dialog->positiveButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"caller", "action"}));
    FinishExit();
    EXPECT_FALSE(dialog);
}

TEST_F(Dialogs, ClosingOnAClickFollowsTheRecord) {
    struct Case {
        const char* name;
        bool closeOnClick;
        bool throwingAction;
        bool closes;
    };
    const Case cases[] = {
        {"closes by default", true, false, true},
        {"asked not to close", false, false, false},
        {"an action that throws still closes", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int actions = 0;
        // Kept in a variable because the close setting is changed on the builder afterwards,
        // before it is shown.
        auto builder = DialogBuilder("T", "M").Simple([&] {
            // Counted before the throw, so one click gives 1 in all three cases, the throwing one
            // included.
            ++actions;
            if (c.throwingAction) throw std::runtime_error("caller failed");
        });
        builder.CloseWindowOnAnyButtonClick(c.closeOnClick);
        auto dialog = Shown(builder);
        Click(dialog->neutralButton);
        FinishExit();
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(static_cast<bool>(dialog), !c.closes);
        // Only the dialog asked not to close gets here. A second click must run its action again,
        // and it is then closed by hand so that it doesn't lie over the next case's dialog.
        if (dialog) {
            Click(dialog->neutralButton);
            EXPECT_EQ(actions, 2) << "still answers";
            dialog->CloseWindow();
            FinishExit();
        }
    }
}

TEST_F(Dialogs, TheBackgroundClosesOnlyWhenTheCloseButtonShows) {
    for (bool closeButton : {true, false}) {
        SCOPED_TRACE(closeButton);
        // The third argument decides whether the close button shows, and with it whether a tap
        // outside the dialog closes it: true leaves an empty reference, false leaves the dialog
        // open.
        auto dialog = Shown(DialogBuilder("T", "M", closeButton).Simple({}));
        EXPECT_EQ(Visible(dialog->closeButton), closeButton);
        Tap(sceneButton->gameObject());  // on the shade, over the scene's button
        FinishExit();
        EXPECT_EQ(static_cast<bool>(dialog), !closeButton);
        EXPECT_EQ(*sceneClicks, 0) << "the shade takes the touch either way";
        // Without a close button the dialog has survived the tap and has to be closed from code.
        if (dialog) {
            dialog->CloseWindow();
            FinishExit();
        }
    }
    // Hiding the close button later, on the builder's last stage, works like passing false to the
    // constructor.
    auto hidden = Shown(DialogBuilder("T", "M").Simple({}).ShowCloseButton(false));
    EXPECT_FALSE(Visible(hidden->closeButton));
}
