/*
 * Shows one dialog record and reacts to its buttons. Init stores the record and sets texts and
 * visibility; Start subscribes to the clicks, whose handlers look up actions in the stored record
 * at click time. Button actions go through OnButtonClicked, which may close the window, while the
 * close and background buttons run only the dismiss action here.
 */
#include "ui/dialogs/DialogWindow.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "foundation/ExceptionExtensions.h"
#include "foundation/i18n/I18n.h"

namespace game {

namespace {

// Empty text counts as blank too. The unsigned char parameter matters: std::isspace is undefined
// for negative values, which bytes of UTF-8 text can be where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Returns a reference to one of its arguments. The fallback is often a temporary, so use the
// result within the same expression and don't store it.
const std::string& OrElse(const std::string& text, const std::string& fallback) {
    return IsBlank(text) ? fallback : text;
}

void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const platform::Ref<platform::Button>& button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

// A missing button gives a stream that never fires, so callers can subscribe without testing for
// it.
platform::Observable<platform::Unit> ClicksOf(const platform::Ref<platform::Button>& button) {
    return button ? button->onClick() : platform::Observable<platform::Unit>::Never();
}

}  // namespace

void DialogWindow::Init(std::shared_ptr<DialogData> data) {
    // Null data becomes a default record, so the click handlers can rely on _dialogData being set.
    _dialogData = data ? std::move(data) : std::make_shared<DialogData>();
    const auto& d = *_dialogData;
    SetText(titleText, d.title);
    SetText(messageText, d.message);

    const bool simple = d.type == DialogType::SIMPLE;
    Show(neutralButton, simple);
    Show(positiveButton, !simple);
    Show(negativeButton, !simple);
    if (simple) {
        SetText(neutralButtonText, OrElse(d.neutralButtonText, "Ok"));  // the same in every language
    } else {
        SetText(positiveButtonText, OrElse(d.positiveButtonText, I18n::Get("YES")));
        SetText(negativeButtonText, OrElse(d.negativeButtonText, I18n::Get("NO")));
    }

    Show(closeButton, d.showCloseButton);
    // The background tap follows the close button: a dialog without one can't be dismissed by
    // tapping beside it.
    if (backgroundButton) backgroundButton->SetInteractable(d.showCloseButton);
}

platform::Observable<platform::Unit> DialogWindow::OnPositiveButtonClicked() const { return ClicksOf(positiveButton); }
platform::Observable<platform::Unit> DialogWindow::OnNeutralButtonClicked() const { return ClicksOf(neutralButton); }
platform::Observable<platform::Unit> DialogWindow::OnNegativeButtonClicked() const { return ClicksOf(negativeButton); }

void DialogWindow::Start() {
    // Covers a window that starts without Init having been called: it shows an empty simple dialog
    // with "Ok".
    if (!_dialogData) Init(nullptr);
    // Takes a pointer to the record's field rather than the action itself, so an action replaced
    // after Start is still honoured.
    auto bind = [this](const platform::Ref<platform::Button>& button, std::function<void()> DialogData::*action) {
        if (!button) return;
        button->onClick()
            .Subscribe([this, action](platform::Unit) {
                auto run = (*_dialogData).*action;  // the action may replace the record's
                OnButtonClicked(run);
            })
            .AddTo(*this);
    };
    bind(positiveButton, &DialogData::positiveAction);
    bind(negativeButton, &DialogData::negativeAction);
    bind(neutralButton, &DialogData::neutralAction);
    // The window's own handling closes it on these; the dismiss action only adds to that.
    for (const auto& dismiss : {closeButton, backgroundButton}) {
        if (!dismiss) continue;
        dismiss->onClick()
            .Subscribe([this](platform::Unit) {
                if (auto run = _dialogData->dismissAction) {
                    try {
                        run();
                    } catch (...) {
                        ExceptionExtensions::LogException(std::current_exception());
                    }
                }
            })
            .AddTo(*this);
    }
}

void DialogWindow::OnButtonClicked(const std::function<void()>& action) {
    // A caller's action that throws must not leave the dialog stuck on the screen.
    if (action) {
        try {
            action();
        } catch (...) {
            ExceptionExtensions::LogException(std::current_exception());
        }
    }
    // Read after the action has run, so the action can still change whether the dialog closes.
    if (_dialogData->closeWindowOnAnyButtonClick) CloseWindow();
}

}  // namespace game
