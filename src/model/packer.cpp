/*
 * Packs a text into a printable string and unpacks it again, with a digest inside that shows
 * whether the text came back unchanged. Pack hashes the text, mixes it with the digest, pads,
 * encrypts and encodes; Unpack runs these steps backwards and hashes the result once more to
 * compare. Both use the md5 and des contexts of the object, so two calls on one Packer must not
 * overlap.
 */
#include "packer.h"

#include <nettle/base64.h>

#include <algorithm>
#include <vector>

#ifndef NUMERELLA_CODEC_KEY
#error "NUMERELLA_CODEC_KEY (16 hexadecimal digits) must be defined by the build"
#endif

namespace {

constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits make one byte, high half first: "1F" gives 1 * 16 + 15 = 31. A wrong length or a
// character that is no hexadecimal digit gives nothing rather than a partly filled key.
constexpr std::optional<Packer::Key> ParseKey(std::string_view hex) {
    Packer::Key key{};
    if (hex.size() != 2 * key.size()) return std::nullopt;
    for (size_t i = 0; i < key.size(); ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        key[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return key;
}

// The weak and semi-weak DES keys, which some DES libraries refuse. The low bit of each byte
// is parity and plays no part in the cipher, so keys are compared without it.
constexpr uint64_t WEAK_KEYS[] = {
    0x0101010101010101, 0xFEFEFEFEFEFEFEFE, 0xE0E0E0E0F1F1F1F1, 0x1F1F1F1F0E0E0E0E,
    0x011F011F010E010E, 0x1F011F010E010E01, 0x01E001E001F101F1, 0xE001E001F101F101,
    0x01FE01FE01FE01FE, 0xFE01FE01FE01FE01, 0x1FE01FE00EF10EF1, 0xE01FE01FF10EF10E,
    0x1FFE1FFE0EFE0EFE, 0xFE1FFE1FFE0EFE0E, 0xE0FEE0FEF1FEF1FE, 0xFEE0FEE0FEF1FEF1,
};

constexpr bool IsWeakKey(const Packer::Key& key) {
    uint64_t value = 0;
    for (uint8_t byte : key) value = (value << 8) | byte;
    // Clears the lowest bit of each byte, so 0x1F and 0x1E both compare as 0x1E.
    constexpr uint64_t NO_PARITY = 0xFEFEFEFEFEFEFEFE;
    return std::any_of(std::begin(WEAK_KEYS), std::end(WEAK_KEYS),
                       [&](uint64_t weak) { return (weak & NO_PARITY) == (value & NO_PARITY); });
}

// Parsed as a constant, so a malformed key stops the build instead of failing at run time.
constexpr std::optional<Packer::Key> BUILD_KEY = ParseKey(NUMERELLA_CODEC_KEY);
static_assert(BUILD_KEY.has_value(), "NUMERELLA_CODEC_KEY must be 16 hexadecimal digits");
static_assert(!IsWeakKey(*BUILD_KEY), "NUMERELLA_CODEC_KEY must not be a weak DES key");

const uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

}  // namespace

Packer::Packer() : Packer(*BUILD_KEY) {}

Packer::Packer(const Key& key) {
    md5_init(&md5);
    // The result only reports weak keys, which encrypt and decrypt all the same.
    des_set_key(&des, key.data());
}

Packer::Digest Packer::DigestOf(std::string_view bytes) {
    Digest digest;
    md5_update(&md5, bytes.size(), Bytes(bytes));
    md5_digest(&md5, digest.size(), digest.data());  // also resets md5 for the next digest
    return digest;
}

std::string Packer::Pack(std::string_view state) {
    const Digest h = DigestOf(state);

    // Digest, mixed text and PKCS #7 padding, then encrypted in place block by block.
    const size_t plainSize = h.size() + state.size();
    // Always 1 to 8, never 0, so Unpack can read the padding length from the last byte. A text of
    // 5 bytes gives 16 + 5 = 21, 21 % 8 = 5 and 3 pad bytes; an empty text gives 16 and a full
    // block of 8.
    const size_t padSize = DES_BLOCK_SIZE - plainSize % DES_BLOCK_SIZE;
    // Filling the whole buffer with padSize sets the padding; the copies below overwrite
    // everything but the tail.
    std::vector<uint8_t> block(plainSize + padSize, static_cast<uint8_t>(padSize));
    std::copy(h.begin(), h.end(), block.begin());
    for (size_t i = 0; i < state.size(); ++i)
        block[h.size() + i] = static_cast<uint8_t>(static_cast<uint8_t>(state[i]) + h[i % h.size()]);
    des_encrypt(&des, block.size(), block.data(), block.data());

    std::string packed(BASE64_ENCODE_RAW_LENGTH(block.size()), '\0');
    base64_encode_raw(packed.data(), block.size(), block.data());
    return packed;
}

std::optional<std::string> Packer::Unpack(std::string_view str) {
    std::vector<uint8_t> block(BASE64_DECODE_LENGTH(str.size()));
    size_t size = 0;
    base64_decode_ctx base64;
    base64_decode_init(&base64);
    if (!base64_decode_update(&base64, &size, block.data(), str.size(), str.data()) ||
        !base64_decode_final(&base64))
        throw UnpackError("packed text is not valid Base64");
    block.resize(size);

    if (block.empty() || block.size() % DES_BLOCK_SIZE != 0)
        throw UnpackError("packed data is not a whole number of cipher blocks");
    des_decrypt(&des, block.size(), block.data(), block.data());
    const uint8_t padSize = block.back();
    // The range is tested first, so that block.end() - padSize cannot reach before the start: the
    // block holds at least 8 bytes here.
    if (padSize < 1 || padSize > DES_BLOCK_SIZE ||
        !std::all_of(block.end() - padSize, block.end(), [&](uint8_t b) { return b == padSize; }))
        throw UnpackError("packed data does not decrypt: wrong padding");
    block.resize(block.size() - padSize);

    Digest h;
    if (block.size() < h.size()) return std::nullopt;
    std::copy_n(block.begin(), h.size(), h.begin());
    std::string text(block.size() - h.size(), '\0');
    // The subtraction wraps as the addition in Pack did: 97 + 200 is stored as 41, and 41 - 200
    // gives 97 again.
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(static_cast<uint8_t>(block[h.size() + i] - h[i % h.size()]));
    if (DigestOf(text) != h) return std::nullopt;
    return text;
}
