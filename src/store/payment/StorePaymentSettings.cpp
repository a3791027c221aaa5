/*
 * Supplies the payment code with its deployment data: the receipt validator, the sandbox store
 * address and the support page, taken from environment variables, a bundled resource and the build
 * information. Values are looked up at each call and not kept here. Callers must expect a null
 * validator or an empty address.
 */
#include "store/payment/StorePaymentSettings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "foundation/ExceptionExtensions.h"
#include "foundation/config/BuildInfo.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

namespace game {

namespace {
std::string Setting(const char* name) {
    // getenv gives null for an unset variable, from which a string must not be built; unset and
    // empty therefore look the same to callers.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}
}  // namespace

std::shared_ptr<const platform::ReceiptValidator> StorePaymentSettings::MakeReceiptValidator() {
    std::optional<std::string> text;
    std::string source;
    // A named file takes precedence in development too, and one that cannot be read gives null
    // without falling back to the bundled resource.
    if (const auto file = Setting(ReceiptKeySetting); !file.empty()) {
        std::ifstream in(file);
        source = file;
        if (in) {
            std::ostringstream content;
            content << in.rdbuf();
            text = content.str();
        }
    } else if (BuildInfo::Get().isDevelopmentEnvironment) {
        source = ReceiptKeyResource;
        text = platform::Engine::Current().Service<platform::Resources>().LoadText(ReceiptKeyResource);
    } else {
        platform::Log::Error(std::string("[Purchaser]: No receipt key data: set ") + ReceiptKeySetting);
        return nullptr;
    }
    if (!text) {
        platform::Log::Error("[Purchaser]: The receipt key data " + source + " cannot be read");
        return nullptr;
    }
    try {
        const auto json = nlohmann::json::parse(*text);
        // The public key and bundle id are required, as at() throws when they are absent; a
        // missing root certificate becomes an empty string.
        return std::make_shared<platform::SignedReceiptValidator>(json.at("publicKey").get<std::string>(),
                                                                  json.value("rootCertificate", std::string()),
                                                                  json.at("bundleId").get<std::string>());
    } catch (const std::exception& e) {
        platform::Log::Error("[Purchaser]: The receipt key data " + source + " is not valid: " + e.what());
        return nullptr;
    }
}

std::string StorePaymentSettings::SandboxStoreUrl() {
    // The variable applies in every environment; without it only a development build gets an
    // address, its REST one.
    if (auto url = Setting(SandboxStoreSetting); !url.empty()) return url;
    try {
        const auto& build = BuildInfo::Get();
        return build.isDevelopmentEnvironment ? build.restUrl : std::string();
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        return {};
    }
}

std::string StorePaymentSettings::SupportUrl() {
    try {
        return BuildInfo::Get().supportUrl;
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        return {};
    }
}

}  // namespace game
