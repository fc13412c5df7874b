/*
 * Passes each fuzz input, as text of the given length, to the check for older documents.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "boundary/fuzz/ImportHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::importLegacyText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
