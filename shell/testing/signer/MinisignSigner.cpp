/*
 * Builds minisign key pairs and signature files with libsodium. The key maker packs an eight-byte
 * key id in front of the raw secret key, and the signer splits it at the same place, so both must
 * agree on that layout. The finished key and signature files are each Base64-encoded once more as
 * a whole.
 */
#include "shell/testing/signer/MinisignSigner.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace qor::shell::testing {

namespace {

std::string toBase64(const unsigned char* data, std::size_t size) {
    // The length from libsodium counts a terminating zero, which is cut off again below.
    std::string out(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), data, size, sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);  // the terminating zero
    return out;
}

std::string toBase64(const std::string& text) {
    return toBase64(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

}  // namespace

MinisignKeyPair makeMinisignKeyPair() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    unsigned char keyId[8];
    randombytes_buf(keyId, sizeof keyId);
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    // Two letters, 8 id bytes and the 32-byte Ed25519 key give 42 bytes, or 56 Base64 characters.
    std::string keyBytes = "Ed";
    keyBytes.append(reinterpret_cast<const char*>(keyId), sizeof keyId);
    keyBytes.append(reinterpret_cast<const char*>(publicKey), sizeof publicKey);
    const std::string file = "untrusted comment: minisign public key\n" + toBase64(keyBytes) + "\n";
    MinisignKeyPair pair;
    pair.publicKeyBase64 = toBase64(file);
    pair.secretKey.assign(reinterpret_cast<const char*>(keyId), sizeof keyId);
    pair.secretKey.append(reinterpret_cast<const char*>(secretKey), sizeof secretKey);
    return pair;
}

std::string minisignSignature(const MinisignKeyPair& keys, std::span<const unsigned char> message, bool prehashed) {
    const auto* keyId = reinterpret_cast<const unsigned char*>(keys.secretKey.data());
    const unsigned char* secret = keyId + 8;
    std::vector<unsigned char> signed_(message.begin(), message.end());
    // The digest replaces the message as the signed data, and the tag below changes from Ed to ED
    // so that a verifier knows which to check.
    if (prehashed) {
        signed_.assign(crypto_generichash_BYTES_MAX, 0);
        crypto_generichash(signed_.data(), signed_.size(), message.data(), message.size(), nullptr, 0);
    }
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, signed_.data(), signed_.size(), secret);
    std::string signatureBytes = prehashed ? "ED" : "Ed";
    signatureBytes.append(reinterpret_cast<const char*>(keyId), 8);
    signatureBytes.append(reinterpret_cast<const char*>(signature), sizeof signature);
    const std::string trusted = "timestamp:1700000000\tfile:update.tar.gz";
    // The second signature covers the first one plus the trusted comment, so neither can be
    // changed or swapped alone. The text signed here must match the one written to the file
    // exactly.
    std::vector<unsigned char> global(signature, signature + sizeof signature);
    global.insert(global.end(), trusted.begin(), trusted.end());
    unsigned char globalSignature[crypto_sign_BYTES];
    crypto_sign_detached(globalSignature, nullptr, global.data(), global.size(), secret);
    const std::string file = "untrusted comment: signature from minisign secret key\n" + toBase64(signatureBytes) +
                             "\ntrusted comment: " + trusted + "\n" +
                             toBase64(globalSignature, sizeof globalSignature) + "\n";
    return toBase64(file);
}

}  // namespace qor::shell::testing
