// The window that leads to Quillon's partner shop: on its first frame it logs "quillon_dialog_open";
// its visit button opens the shop's address (a setting of the machine's file) in the browser and logs
// "quillon_page_open". Opened through WindowsSpawner from the machine's shop button. Main thread.
#pragma once

#include <string>

#include "platform/toolkit/Button.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class QuillonShopWindow : public BaseWindowScript {
public:
    static constexpr const char* DialogOpenEvent = "quillon_dialog_open";
    static constexpr const char* PageOpenEvent = "quillon_page_open";

    // Editor value.
    platform::Ref<platform::Button> visitButton;
    // The partner shop's page, set by the opener.
    std::string shopAddress;

    void OnVisitButtonClicked();

protected:
    void Start() override;
};

}  // namespace game
