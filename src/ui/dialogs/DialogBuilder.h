// The one way to make a small dialog: title, message and the close button here, then Simple (one
// neutral button) or Alert (a positive and a negative button) gives the end stage, whose Show opens
// it. Builders are throw-away objects; the window keeps the record.
//   DialogBuilder(title, message).Alert(onYes, onNo, yesText, noText).ShowCloseButton(false).Show();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/dialogs/DialogEndStageBuilder.h"

namespace game {

class DialogBuilder {
public:
    DialogBuilder(std::string title, std::string message, bool closeButton = true);

    // A blank button text shows "Ok".
    DialogEndStageBuilder Simple(std::function<void()> neutralAction, std::string neutralButtonText = "");
    // Blank button texts show the translations of "YES" and "NO".
    DialogEndStageBuilder Alert(std::function<void()> positiveAction, std::function<void()> negativeAction,
                                std::string positiveButtonText = "", std::string negativeButtonText = "");

    // The one-button dialog titled with the translation of "INFORMATION", closable, whose button
    // reads "Ok" and only closes it.
    static platform::Ref<DialogWindow> ShowSimpleInformationDialog(const std::string& message);

private:
    std::shared_ptr<DialogData> _dialogData;
};

}  // namespace game
