// The small dialog: title, message, the neutral button (SIMPLE) or the positive and negative buttons
// (ALERT), a close button, and a background that closes it on a tap when the close button shows. A
// button runs its action, then closes the dialog unless the record says not to. The window hears its
// buttons from its start, a frame after opening, so a caller subscribing right after Show hears each
// click first. The template wires the close and background buttons, never to an action.
#pragma once

#include <functional>
#include <memory>

#include "platform/rx/Observable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "ui/dialogs/DialogData.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class DialogWindow : public BaseWindowScript {
public:
    // Set by the template.
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> messageText;
    platform::Ref<platform::Button> positiveButton;
    platform::Ref<platform::Text> positiveButtonText;
    platform::Ref<platform::Button> neutralButton;
    platform::Ref<platform::Text> neutralButtonText;
    platform::Ref<platform::Button> negativeButton;
    platform::Ref<platform::Text> negativeButtonText;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::Button> backgroundButton;

    // Fills the window from the record; the spawner calls it right after creating the window.
    void Init(std::shared_ptr<DialogData> data);
    const DialogData* data() const { return _dialogData.get(); }

    // One event per click of each button; subscribing leaves the dialog's own handling in place.
    platform::Observable<platform::Unit> OnPositiveButtonClicked() const;
    platform::Observable<platform::Unit> OnNeutralButtonClicked() const;
    platform::Observable<platform::Unit> OnNegativeButtonClicked() const;

protected:
    void Start() override;

private:
    void OnButtonClicked(const std::function<void()>& action);

    std::shared_ptr<DialogData> _dialogData;
};

}  // namespace game
