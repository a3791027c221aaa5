// Opens the small dialogs, each the newest child of the spawner's own object (the newest on top),
// and the critical-error window under its own container. A single instance per scene; the static
// entries reach it, and without one they log the missing instance and open nothing.
#pragma once

#include <memory>
#include <string>

#include "foundation/Singleton.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/RectTransform.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/dialogs/DialogData.h"
#include "ui/dialogs/DialogWindow.h"

namespace game {

class DialogsSpawner : public Singleton<DialogsSpawner> {
public:
    // Set by the scene that holds the spawner.
    platform::Template<DialogWindow> smallPopupWindow;
    platform::Template<ConnectionErrorWindow> criticalError;
    platform::Ref<platform::RectTransform> criticalErrorContainer;

    static platform::Ref<DialogWindow> SmallDialogWindow(std::shared_ptr<DialogData> data);
    platform::Ref<DialogWindow> ShowSmallDialogWindow(std::shared_ptr<DialogData> data);

    // The message is shown as given: callers pass translated texts.
    static void ShowCriticalError(const std::string& message);
    void SpawnCriticalErrorWindow(const std::string& message);
};

}  // namespace game
