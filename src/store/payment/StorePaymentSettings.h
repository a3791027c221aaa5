// The deployment data of in-app payment: the receipt validator's key data, the desktop sandbox
// store's address and the support page of the refund window.
//
// The key data is a {"publicKey": PEM, "rootCertificate": text, "bundleId": text} file: the one the
// setting KV_IAP_RECEIPT_KEY_FILE names, in any build; else, in development builds only, the shipped
// resource "iap_receipt_key" (the stand-in server's development key). A production build without the
// setting has no validator, and every receipt then fails its check.
// The sandbox store lies at the setting KV_SANDBOX_STORE_URL, else (development builds only) at the
// build's game-server address; production builds have none.
#pragma once

#include <memory>
#include <string>

#include "platform/services/ReceiptValidator.h"

namespace game {

struct StorePaymentSettings {
    static constexpr const char* ReceiptKeySetting = "KV_IAP_RECEIPT_KEY_FILE";
    static constexpr const char* ReceiptKeyResource = "iap_receipt_key";
    static constexpr const char* SandboxStoreSetting = "KV_SANDBOX_STORE_URL";

    // None when the build has no key data; logs why when the data cannot be read.
    static std::shared_ptr<const platform::ReceiptValidator> MakeReceiptValidator();
    static std::string SandboxStoreUrl();
    // The page the refund window's support button opens (the build description's support page).
    static std::string SupportUrl();
};

}  // namespace game
