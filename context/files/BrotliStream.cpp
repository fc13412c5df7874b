/*
 * Decompresses a whole in-memory stream into a string that grows as needed, accepting it only if
 * the stream ends exactly where the input does.
 */
#include "context/files/BrotliStream.h"

#include <brotli/decode.h>

#include <memory>

namespace qor::context {

std::optional<std::string> brotliDecompress(std::span<const unsigned char> stream) {
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    if (!decoder) return std::nullopt;
    std::string out;
    // Starting at the compressed length saves most regrowth for text files.
    out.resize(stream.size() < 64 ? 64 : stream.size());
    std::size_t written = 0;
    const std::uint8_t* next = stream.data();
    std::size_t available = stream.size();
    while (true) {
        // The output pointer is recomputed on each round because resizing may move the buffer. The
        // decoder advances next and available itself, so input continues where it stopped.
        std::size_t room = out.size() - written;
        auto* outNext = reinterpret_cast<std::uint8_t*>(out.data() + written);
        const BrotliDecoderResult result =
            BrotliDecoderDecompressStream(decoder.get(), &available, &next, &room, &outNext, nullptr);
        written = out.size() - room;
        if (result == BROTLI_DECODER_RESULT_SUCCESS) {
            // Bytes left over after the end of the stream make the whole input invalid.
            if (available != 0) return std::nullopt;
            out.resize(written);
            return out;
        }
        if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
            // The minimum of 64 keeps the size above zero, so doubling always makes room: a
            // 100-byte stream gets 100, then 200, then 400 bytes.
            out.resize(out.size() * 2);
            continue;
        }
        return std::nullopt;  // an error, or input that ends before the stream does
    }
}

}  // namespace qor::context
