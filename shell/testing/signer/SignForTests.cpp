// Test builds only: "keygen <folder>" writes public.b64 and secret.key;
// "sign <secret.key> <public.b64> <file> [prehashed]" prints the signature.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "shell/testing/signer/MinisignSigner.h"

namespace {

// Binary mode and stream iterators keep every byte, including whitespace and zeros, which the raw
// secret key needs.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qor::shell::testing;
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "keygen" && argc == 3) {
        const MinisignKeyPair keys = makeMinisignKeyPair();
        std::ofstream(std::string(argv[2]) + "/public.b64") << keys.publicKeyBase64;
        std::ofstream(std::string(argv[2]) + "/secret.key", std::ios::binary) << keys.secretKey;
        return 0;
    }
    if (command == "sign" && (argc == 5 || argc == 6)) {
        // The struct holds the public key first while the command line names the secret key first,
        // hence argv[3] before argv[2].
        const MinisignKeyPair keys{readAll(argv[3]), readAll(argv[2])};
        const std::string file = readAll(argv[4]);
        // The presence of a sixth argument, counting the program name, selects prehashing. No
        // newline is added, so the output is exactly the signature.
        std::cout << minisignSignature(keys, {reinterpret_cast<const unsigned char*>(file.data()), file.size()},
                                       argc == 6);
        return 0;
    }
    std::cerr << "usage: keygen <folder> | sign <secret.key> <public.b64> <file> [prehashed]\n";
    return 2;
}
