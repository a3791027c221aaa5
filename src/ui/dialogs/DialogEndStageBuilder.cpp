#include "ui/dialogs/DialogEndStageBuilder.h"

#include "ui/dialogs/DialogsSpawner.h"

namespace game {

DialogEndStageBuilder& DialogEndStageBuilder::ShowCloseButton(bool show) {
    _dialogData->showCloseButton = show;
    return *this;
}

DialogEndStageBuilder& DialogEndStageBuilder::CloseWindowOnAnyButtonClick(bool close) {
    _dialogData->closeWindowOnAnyButtonClick = close;
    return *this;
}

platform::Ref<DialogWindow> DialogEndStageBuilder::Show() { return DialogsSpawner::SmallDialogWindow(_dialogData); }

}  // namespace game
