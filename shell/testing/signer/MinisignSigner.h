#pragma once

#include <span>
#include <string>

namespace qor::shell::testing {

// Test builds only: makes minisign keys and signatures like the release
// process does, so tests can sign archives for the updater.
struct MinisignKeyPair {
    std::string publicKeyBase64;  // Base64 of the public-key file, as configured
    std::string secretKey;        // key id and Ed25519 secret key, raw
};

MinisignKeyPair makeMinisignKeyPair();
// Base64 of the signature file; prehashed signs the BLAKE2b-512 digest.
std::string minisignSignature(const MinisignKeyPair& keys, std::span<const unsigned char> message, bool prehashed);

}  // namespace qor::shell::testing
