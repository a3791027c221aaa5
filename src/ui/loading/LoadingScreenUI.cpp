/*
 * Writes the version label when the copy wakes, with the bar hidden, and reveals and fills the bar
 * on each progress update.
 */
#include "ui/loading/LoadingScreenUI.h"

#include <exception>
#include <string>

#include "foundation/ExceptionExtensions.h"
#include "foundation/config/BuildInfo.h"

namespace game {

void LoadingScreenUI::Awake() {
    if (progressBarObject) progressBarObject->SetActive(false);
    // A failure to read the build's data is logged and costs only the label; the loading screen
    // itself still comes up.
    try {
        const auto& build = BuildInfo::Get();
        // "1.4.2-prod (142)": name, flavour, code.
        const std::string label = build.versionName + "-" + (build.isDevelopmentEnvironment ? "dev" : "prod") + " (" +
                                  std::to_string(build.versionCode) + ")";
        if (versionText) versionText->SetText(label);
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
}

void LoadingScreenUI::SetProgress(float progress) {
    if (progressBarObject) progressBarObject->SetActive(true);
    if (progressBarImage) progressBarImage->SetFillAmount(progress);
}

}  // namespace game
