/*
 * Fills one shared record in two steps: the constructor sets what both dialog kinds have in
 * common, then Simple or Alert adds actions, button texts and the type. The end stage receives
 * that same record.
 */
#include "ui/dialogs/DialogBuilder.h"

#include "foundation/i18n/I18n.h"
#include "ui/dialogs/DialogsSpawner.h"

namespace game {

DialogBuilder::DialogBuilder(std::string title, std::string message, bool closeButton)
    : _dialogData(std::make_shared<DialogData>()) {
    _dialogData->title = std::move(title);
    _dialogData->message = std::move(message);
    _dialogData->showCloseButton = closeButton;
    _dialogData->closeWindowOnAnyButtonClick = true;
}

DialogEndStageBuilder DialogBuilder::Simple(std::function<void()> neutralAction, std::string neutralButtonText) {
    _dialogData->neutralAction = std::move(neutralAction);
    _dialogData->neutralButtonText = std::move(neutralButtonText);
    _dialogData->type = DialogType::SIMPLE;
    return DialogEndStageBuilder(_dialogData);
}

// Leaves the neutral fields as they were. The type picks the visible buttons, so if Simple and
// Alert are both called on one builder, the later call decides.
DialogEndStageBuilder DialogBuilder::Alert(std::function<void()> positiveAction, std::function<void()> negativeAction,
                                           std::string positiveButtonText, std::string negativeButtonText) {
    _dialogData->positiveAction = std::move(positiveAction);
    _dialogData->negativeAction = std::move(negativeAction);
    _dialogData->positiveButtonText = std::move(positiveButtonText);
    _dialogData->negativeButtonText = std::move(negativeButtonText);
    _dialogData->type = DialogType::ALERT;
    return DialogEndStageBuilder(_dialogData);
}

// The empty action suffices because the constructor turned on closing after a button click.
platform::Ref<DialogWindow> DialogBuilder::ShowSimpleInformationDialog(const std::string& message) {
    return DialogBuilder(I18n::Get("INFORMATION"), message, true).Simple([] {}, "").Show();
}

}  // namespace game
