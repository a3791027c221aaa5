// The last stage of building a small dialog: the close-button and close-on-click choices, then Show.
// Every setter returns the same builder so calls chain; the record is the DialogBuilder's own, not a
// copy. Subscribe to the returned window's click streams right after Show to hear a click before
// the dialog's own handling.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Ref.h"
#include "ui/dialogs/DialogData.h"

namespace game {

class DialogWindow;

class DialogEndStageBuilder {
public:
    explicit DialogEndStageBuilder(std::shared_ptr<DialogData> dialogData) : _dialogData(std::move(dialogData)) {}

    DialogEndStageBuilder& ShowCloseButton(bool show);
    DialogEndStageBuilder& CloseWindowOnAnyButtonClick(bool close);
    // What closing the dialog by its close button or a tap beside it does besides closing.
    DialogEndStageBuilder& OnDismissed(std::function<void()> action);
    // Opens the dialog as the newest one; none when there is no dialogs spawner.
    platform::Ref<DialogWindow> Show();

    const DialogData& data() const { return *_dialogData; }

private:
    std::shared_ptr<DialogData> _dialogData;
};

}  // namespace game
