// The record a small dialog is built from: texts, which buttons, their actions and whether a click
// closes the dialog. DialogBuilder fills it; the DialogWindow that shows it keeps the same record.
#pragma once

#include <functional>
#include <string>

namespace game {

enum class DialogType {
    SIMPLE = 0,  // one neutral button
    ALERT = 1,   // a positive and a negative button
};

struct DialogData {
    std::string title;
    std::string message;
    std::function<void()> positiveAction;
    std::function<void()> negativeAction;
    std::function<void()> neutralAction;
    // Runs when the player closes the dialog without its buttons: the close button or a tap beside it.
    std::function<void()> dismissAction;
    bool showCloseButton = true;
    std::string neutralButtonText;
    std::string positiveButtonText;
    std::string negativeButtonText;
    bool closeWindowOnAnyButtonClick = true;
    DialogType type = DialogType::SIMPLE;
};

}  // namespace game
