// Fuzzes the save-string codec: any stored string either unpacks, is refused, or raises the
// codec's own error; a text that unpacks packs back to a string that unpacks to it; and any
// bytes packed come back unchanged.
#include "fuzz_check.h"
#include "model/packer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Packer packer;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    try {
        if (const std::optional<std::string> text = packer.Unpack(input)) {
            const std::string repacked = packer.Pack(*text);
            FUZZ_CHECK(packer.Unpack(repacked) == text);
        }
    } catch (const Packer::UnpackError&) {
    }

    const std::string packed = packer.Pack(input);
    FUZZ_CHECK(packed.size() % 4 == 0);
    FUZZ_CHECK(packer.Unpack(packed) == std::optional<std::string>(std::string(input)));
    return 0;
}
