// Checking a phone-store receipt on the device before the goods are granted. A validator is made from
// the store's public key, the root certificate and the app's bundle id, all deployment data; it
// yields the receipt's purchases, or throws IAPSecurityException for a receipt it cannot trust
// (another signer, a changed payload, another app). Any other exception is a validator fault.
//
// The receipts of the desktop's sandbox store and of the tests are signed ones:
// {"payload": "<JSON text>", "signature": "<hex>"}, the payload {"productId", "transactionId",
// "purchaseDate" (milliseconds since 1970-01-01 UTC), "bundleId"} signed with Ed25519. The root
// certificate belongs to iPhone receipts, which no desktop build sees; it is carried, not read.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class IAPSecurityException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PurchaseReceipt {
    std::string productID;
    std::int64_t purchaseDate = 0;
    std::string transactionID;
};

class ReceiptValidator {
public:
    virtual ~ReceiptValidator() = default;
    virtual std::vector<PurchaseReceipt> Validate(const std::string& receipt) const = 0;
};

class SignedReceiptValidator final : public ReceiptValidator {
public:
    // Throws CryptoError when the public key cannot be read.
    SignedReceiptValidator(std::string publicKeyPem, std::string rootCertificate, std::string bundleId);
    std::vector<PurchaseReceipt> Validate(const std::string& receipt) const override;

private:
    std::string publicKeyPem_;
    std::string rootCertificate_;
    std::string bundleId_;
};

struct SignedReceipt {
    // A receipt for one purchase signed with the private key. Throws CryptoError for a bad key.
    static std::string Issue(const std::string& privateKeyPem, const std::string& bundleId, const PurchaseReceipt& purchase);
    // The purchase a receipt claims, read without checking anything; none when it is not a signed receipt.
    static std::optional<PurchaseReceipt> Read(const std::string& receipt);
    // The same receipt with its payload changed after signing (for tests of refused receipts).
    static std::string Tamper(const std::string& receipt);
};

}  // namespace platform
