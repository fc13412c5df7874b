/*
 * Verifies a message against a minisign public key and signature. Both arrive as Base64 of a whole
 * text file whose own lines hold Base64 again, so each is decoded twice: once to get the lines,
 * once for the line with the data. verifyMinisign checks the format, then the key id, the
 * signature over the message and last the one over the trusted comment. Each failure throws, so a
 * normal return is the sign of success.
 */
#include "shell/services/update/Minisign.h"

#include <sodium.h>

#include <cstring>
#include <vector>

namespace qor::shell {

namespace {

constexpr std::size_t kKeyIdBytes = 8;

std::vector<unsigned char> base64(std::string_view text, const char* what) {
    // Decoded data is never longer than its Base64 text, so this size suffices and is cut down
    // afterwards. White space is skipped; with no end pointer passed, other trailing characters
    // make the decoding fail.
    std::vector<unsigned char> bytes(text.size());
    std::size_t size = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), " \r\n\t", &size, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        throw SignatureError(std::string("invalid ") + what + ": not Base64");
    }
    bytes.resize(size);
    return bytes;
}

std::vector<std::string> lines(const std::vector<unsigned char>& bytes) {
    std::vector<std::string> result;
    std::string line;
    for (const unsigned char c : bytes) {
        if (c == '\n') {
            // Files with "\r\n" endings give the same lines. Blank lines are kept, as callers pick
            // lines by position.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            result.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    if (!line.empty()) result.push_back(line);
    return result;
}

struct PublicKey {
    unsigned char keyId[kKeyIdBytes];
    unsigned char key[crypto_sign_PUBLICKEYBYTES];
};

PublicKey readPublicKey(std::string_view text) {
    const std::vector<std::string> file = lines(base64(text, "public key"));
    if (file.size() < 2 || !file[0].starts_with("untrusted comment:")) {
        throw SignatureError("invalid public key: not a minisign public key");
    }
    const std::vector<unsigned char> bytes = base64(file[1], "public key");
    // The line holds two algorithm letters, the 8-byte key id and the 32-byte key, 42 bytes in
    // all. Checking the size first keeps the indexing and copies below within bounds.
    if (bytes.size() != 2 + kKeyIdBytes + crypto_sign_PUBLICKEYBYTES || bytes[0] != 'E' || bytes[1] != 'd') {
        throw SignatureError("invalid public key: not an Ed25519 key");
    }
    PublicKey key{};
    std::memcpy(key.keyId, bytes.data() + 2, kKeyIdBytes);
    std::memcpy(key.key, bytes.data() + 2 + kKeyIdBytes, crypto_sign_PUBLICKEYBYTES);
    return key;
}

}  // namespace

void verifyMinisign(std::string_view publicKeyBase64, std::string_view signatureBase64,
                    std::span<const unsigned char> message) {
    // sodium_init returns 1 when it has already run, so only negative values are failures.
    if (sodium_init() < 0) throw SignatureError("the signature library cannot start");
    const PublicKey key = readPublicKey(publicKeyBase64);
    const std::vector<std::string> file = lines(base64(signatureBase64, "signature"));
    if (file.size() < 4 || !file[0].starts_with("untrusted comment:") || !file[2].starts_with("trusted comment: ")) {
        throw SignatureError("invalid signature: not a minisign signature");
    }
    const std::vector<unsigned char> signature = base64(file[1], "signature");
    // Two letters, the 8-byte id and a 64-byte signature make 74 bytes. "Ed" signs the message
    // itself, "ED" its digest.
    if (signature.size() != 2 + kKeyIdBytes + crypto_sign_BYTES || signature[0] != 'E' ||
        (signature[1] != 'd' && signature[1] != 'D')) {
        throw SignatureError("invalid signature: unknown algorithm");
    }
    // The id only allows a clearer error for a wrong key; the proof is the signature check below.
    if (std::memcmp(signature.data() + 2, key.keyId, kKeyIdBytes) != 0) {
        throw SignatureError("the signature was made with another key");
    }
    const unsigned char* ed25519 = signature.data() + 2 + kKeyIdBytes;
    bool valid = false;
    if (signature[1] == 'D') {
        // Prehashed: the signature covers the BLAKE2b-512 digest of the file.
        unsigned char digest[crypto_generichash_BYTES_MAX];
        crypto_generichash(digest, sizeof digest, message.data(), message.size(), nullptr, 0);
        valid = crypto_sign_verify_detached(ed25519, digest, sizeof digest, key.key) == 0;
    } else {
        valid = crypto_sign_verify_detached(ed25519, message.data(), message.size(), key.key) == 0;
    }
    if (!valid) throw SignatureError("signature verification failed: the file was changed or signed by another key");

    const std::vector<unsigned char> global = base64(file[3], "signature");
    if (global.size() != crypto_sign_BYTES) throw SignatureError("invalid signature: bad trusted comment signature");
    // Drops the 17 characters of the prefix, its space included, as the signature covers only the
    // text after it.
    const std::string trustedComment = file[2].substr(std::strlen("trusted comment: "));
    // The second signature covers the first one's 64 bytes followed by the comment. That ties the
    // comment to this signature, so one taken from another signature file fails.
    std::vector<unsigned char> signedComment(ed25519, ed25519 + crypto_sign_BYTES);
    signedComment.insert(signedComment.end(), trustedComment.begin(), trustedComment.end());
    if (crypto_sign_verify_detached(global.data(), signedComment.data(), signedComment.size(), key.key) != 0) {
        throw SignatureError("signature verification failed: the trusted comment was changed");
    }
}

}  // namespace qor::shell
