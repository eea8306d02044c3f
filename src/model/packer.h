#pragma once

#include <nettle/des.h>
#include <nettle/md5.h>

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The save-string codec: turns a saved text into an opaque printable string for the preference
// store and back, refusing strings that were altered.
//
// Packed layout before encryption, for a text of n UTF-8 bytes b and its MD5 digest h:
//   bytes 0-15        h
//   bytes 16-(16+n-1) b[i] + h[i mod 16], modulo 256
// The block is encrypted with DES in ECB mode with PKCS #7 padding (1 to 8 pad bytes) and the
// cipher text written as standard Base64 with "=" padding and no line breaks. The layout, the
// key and every step are part of the stored data: changing any of them makes every stored
// puzzle and game state unreadable. The codec keeps casual edits out; it is no protection
// against someone who reads the key out of the program.
class Packer {
public:
    using Key = std::array<uint8_t, DES_KEY_SIZE>;

    // Raised by Unpack for a string that is not Base64 or a cipher text that does not decrypt.
    class UnpackError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The codec under the key of this build.
    Packer();
    // The codec under another key (tests, tools).
    explicit Packer(const Key& key);

    // The packed form of a UTF-8 text. Never fails; the same text always packs the same way.
    std::string Pack(std::string_view state);

    // The text packed in str; nothing when the plain text is too short or its digest does not
    // match (an edited or foreign string). Throws UnpackError when str is not Base64 or its
    // cipher text is not a whole number of blocks or has wrong padding. The bytes come back
    // exactly as they were packed.
    std::optional<std::string> Unpack(std::string_view str);

private:
    using Digest = std::array<uint8_t, MD5_DIGEST_SIZE>;

    Digest DigestOf(std::string_view bytes);

    md5_ctx md5;
    des_ctx des;
};
