#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qor::shell {

class SignatureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks a minisign signature (Ed25519, plain or prehashed with BLAKE2b-512)
// and its trusted comment. Both texts are Base64 of the key and signature
// files. Throws SignatureError saying what does not hold.
void verifyMinisign(std::string_view publicKeyBase64, std::string_view signatureBase64,
                    std::span<const unsigned char> message);

}  // namespace qor::shell
