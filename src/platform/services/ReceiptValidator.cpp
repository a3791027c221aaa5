/*
 * Handles signed receipts: a JSON envelope that carries its payload as JSON text inside a string,
 * next to a signature. Validate unpacks the envelope, verifies the signature over the payload
 * text, compares the bundle id and only then hands out the purchase. Issue builds the same
 * envelope from a purchase. Read shares the unpacking with Validate but skips both checks, and
 * Tamper alters the payload while keeping the old signature.
 */
#include "platform/services/ReceiptValidator.h"

#include <nlohmann/json.hpp>

#include "platform/crypto/Signature.h"

namespace platform {

namespace {

// The payload stays as raw text because the signature covers exactly those bytes; fields holds the
// same text parsed, for lookups.
struct Parsed {
    std::string payload;
    std::string signature;
    nlohmann::json fields;
};

std::optional<Parsed> Parse(const std::string& receipt) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // is refused by the same test as an array or a number.
    const auto outer = nlohmann::json::parse(receipt, nullptr, false);
    if (!outer.is_object() || !outer.contains("payload") || !outer["payload"].is_string() ||
        !outer.contains("signature") || !outer["signature"].is_string())
        return std::nullopt;
    Parsed parsed{outer["payload"].get<std::string>(), outer["signature"].get<std::string>(), {}};
    parsed.fields = nlohmann::json::parse(parsed.payload, nullptr, false);
    if (!parsed.fields.is_object()) return std::nullopt;
    return parsed;
}

// A missing key and a value of another type both read as empty text. The contains test must come
// first, since operator[] on a const object is undefined for an absent key.
std::string Text(const nlohmann::json& fields, const char* key) {
    return fields.contains(key) && fields[key].is_string() ? fields[key].get<std::string>() : std::string();
}

PurchaseReceipt ReadPurchase(const nlohmann::json& fields) {
    PurchaseReceipt purchase;
    purchase.productID = Text(fields, "productId");
    purchase.transactionID = Text(fields, "transactionId");
    const auto date = fields.find("purchaseDate");
    // Only a JSON integer counts: a quoted "1700" or a fractional 1.5 reads as 0, just like a
    // missing date.
    purchase.purchaseDate = date != fields.end() && date->is_number_integer() ? date->get<std::int64_t>() : 0;
    return purchase;
}

}  // namespace

SignedReceiptValidator::SignedReceiptValidator(std::string publicKeyPem, std::string rootCertificate,
                                               std::string bundleId)
    : publicKeyPem_(std::move(publicKeyPem)), rootCertificate_(std::move(rootCertificate)), bundleId_(std::move(bundleId)) {
    Signature::Verify(publicKeyPem_, "", "");  // reads the key now: a bad one fails at set-up
}

std::vector<PurchaseReceipt> SignedReceiptValidator::Validate(const std::string& receipt) const {
    const auto parsed = Parse(receipt);
    if (!parsed) throw IAPSecurityException("The receipt is not a signed receipt");
    // Verifies the text as received, not a dump of the parsed fields, which could differ in key
    // order or spacing and so no longer fit the signature.
    if (!Signature::Verify(publicKeyPem_, parsed->payload, parsed->signature))
        throw IAPSecurityException("The receipt's signature does not match");
    if (Text(parsed->fields, "bundleId") != bundleId_) throw IAPSecurityException("The receipt is for another app");
    return {ReadPurchase(parsed->fields)};
}

std::string SignedReceipt::Issue(const std::string& privateKeyPem, const std::string& bundleId,
                                 const PurchaseReceipt& purchase) {
    // Dumped once, so that the string signed and the string embedded are the same bytes.
    const std::string payload = nlohmann::json{{"productId", purchase.productID},
                                               {"transactionId", purchase.transactionID},
                                               {"purchaseDate", purchase.purchaseDate},
                                               {"bundleId", bundleId}}
                                    .dump();
    return nlohmann::json{{"payload", payload}, {"signature", Signature::Sign(privateKeyPem, payload)}}.dump();
}

std::optional<PurchaseReceipt> SignedReceipt::Read(const std::string& receipt) {
    const auto parsed = Parse(receipt);
    if (!parsed) return std::nullopt;
    return ReadPurchase(parsed->fields);
}

std::string SignedReceipt::Tamper(const std::string& receipt) {
    auto outer = nlohmann::json::parse(receipt, nullptr, false);
    if (!outer.is_object() || !outer.contains("payload") || !outer["payload"].is_string()) return receipt + " ";
    auto fields = nlohmann::json::parse(outer["payload"].get<std::string>(), nullptr, false);
    // A transaction "T1" becomes "T1-copy", so the payload text changes while the signature beside
    // it stays as it was.
    if (fields.is_object()) fields["transactionId"] = Text(fields, "transactionId") + "-copy";
    outer["payload"] = fields.dump();
    return outer.dump();
}

}  // namespace platform
