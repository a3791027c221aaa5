/*
 * Writes the final choices into the shared record and passes that record to the spawner.
 */
#include "ui/dialogs/DialogEndStageBuilder.h"

#include "ui/dialogs/DialogsSpawner.h"

namespace game {

// Call before Show: the window reads this once, in Init, whereas it reads the other two settings
// at each click.
DialogEndStageBuilder& DialogEndStageBuilder::ShowCloseButton(bool show) {
    _dialogData->showCloseButton = show;
    return *this;
}

DialogEndStageBuilder& DialogEndStageBuilder::CloseWindowOnAnyButtonClick(bool close) {
    _dialogData->closeWindowOnAnyButtonClick = close;
    return *this;
}

DialogEndStageBuilder& DialogEndStageBuilder::OnDismissed(std::function<void()> action) {
    _dialogData->dismissAction = std::move(action);
    return *this;
}

platform::Ref<DialogWindow> DialogEndStageBuilder::Show() { return DialogsSpawner::SmallDialogWindow(_dialogData); }

}  // namespace game
