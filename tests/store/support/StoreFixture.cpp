#include "store/support/StoreFixture.h"

#include <memory>

#include "foundation/AccessToken.h"
#include "foundation/GameData.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/remote/RemoteConfig.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Preferences.h"
#include "platform/toolkit/PointerEvents.h"
#include "store/purchase/PurchaseManagers.h"
#include "store/purchase/StorePurchasesController.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/windows/UiRoot.h"

namespace storetest {

using namespace game;

StoreFixture::StoreFixture() {
    // Preferences of the test's own: tests running side by side never read each other's settings.
    frames.engine().SetService(std::make_shared<platform::Preferences>(dir.path() / "prefs.json"));
    AccessToken::Set("player");
    AbsoluteTime::UpdateTimeReference(kNow);
    GameData::User() = std::make_shared<User>(
        JsonSettings::Deserialize<User>(R"({"id":17,"profile":{"coins":5000,"tokens":100},"misc":{}})"));
    StartLocalisation();
    server.On("GET", "/rest/store/iap-products", testsupport::Reply::Ok("[]"));
    frames.engine().scenes().Register("Store", [] {
        BuildUiRoot();
        auto managers = platform::GameObject::Create("Managers");
        managers->AddComponent<RemoteConfig>();
        CreatePurchaseManagers(managers);
    });
    frames.engine().scenes().LoadScene("Store");
    frames.Tick(2);
    // The purchase road's first call: once it is in, the server's record holds the fixture's request
    // and no other, however long the loopback took to take it.
    TickUntilRequested("GET", "/rest/store/iap-products", 1, "the iap products of the fixture");
    StorePurchasesController::OnPurchaseStarted().Subscribe([this](const StoreStateProduct&) { streams.push_back("started"); });
    StorePurchasesController::OnPurchaseCancelled().Subscribe([this](platform::Unit) { streams.push_back("cancelled"); });
    StorePurchasesController::OnPurchaseFinished().Subscribe([this](const CompletedOrder& order) {
        streams.push_back("finished");
        finished.push_back(order);
    });
}

StoreFixture::~StoreFixture() {
    GameData::User().reset();
    AccessToken::Clear();
}

bool StoreFixture::Click(const platform::Ref<platform::Button>& button) {
    if (!button || !button->IsInteractable()) return false;
    platform::PointerEventData data;
    button->OnPointerClick(data);
    return true;
}

std::string StoreFixture::DialogMessage() {
    auto dialog = Find<DialogWindow>();
    return dialog && dialog->messageText ? dialog->messageText->text() : std::string();
}

UserProfile& StoreFixture::Profile() { return *GameData::User()->profile; }

StoreStateProduct StoreFixture::Product(const std::string& json) { return JsonSettings::Deserialize<StoreStateProduct>(json); }

}  // namespace storetest
