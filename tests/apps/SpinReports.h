// Spin reports as the client posts them to the stand-in server: the summary's JSON, encrypted with
// the tests' spin-report key behind a fixed vector.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/JsonSettings.h"
#include "platform/crypto/Aes128Cbc.h"
#include "server/rest/JackpotWS.h"

namespace standin {

inline constexpr const char* kKey = "test-spin-key-16";

inline std::string Encrypt(const std::string& plain, const std::string& key = kKey) {
    const std::string iv = "0123456789abcdef";
    return iv + platform::Aes128Cbc::Encrypt(key, iv, plain);
}

inline std::string Report(std::int64_t bet, std::int64_t won, std::int64_t purchase = 0, std::int64_t slot = 3) {
    game::SlotSpinPayload payload;
    payload.sid = slot;
    payload.b = bet;
    payload.bpc = purchase;
    payload.wc = won;
    payload.st = 1;
    payload.mb = 1000;
    return game::JsonSettings::Serialize(payload);
}

}  // namespace standin
