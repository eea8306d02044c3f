/*
 * Pins the packed text format and checks that damaged input is refused. Packing puts 16 digest
 * bytes and the text through DES in 8-byte blocks and writes the result as Base64; the tests take
 * that apart with the nettle library to alter single bytes, move blocks or build plain texts that
 * Pack would never produce. Unpack has two ways to refuse: it raises UnpackError when decoding or
 * padding fails, and gives nothing when the plain text is too short. Fixed tables hold the
 * expected packed forms for a test key and for the default build key.
 */
#include "model/packer.h"

#include <gtest/gtest.h>
#include <nettle/base64.h>
#include <nettle/des.h>

#include <string>
#include <utility>
#include <vector>

#ifndef NUMERELLA_CODEC_KEY_IS_DEFAULT
// A build that does not say it uses the default key counts as having its own, so the pinned
// build-key test is skipped, not failed.
#define NUMERELLA_CODEC_KEY_IS_DEFAULT 0
#endif

namespace {

using Bytes = std::vector<uint8_t>;

const Packer::Key TEST_KEY = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};

// Has to stand above the two tables, which keep its c_str() pointer: objects in one source file
// are initialized from top to bottom, so further down the string would not exist yet when the
// pointer is taken.
const std::string MULTI_BYTE = "Gr\u00fc\u00dfe \u2713 \u6570\u72ec \U0001F9E9";

struct Golden {
    const char* text;
    const char* packed;
};

// Packed forms made by an independent implementation (Python's hashlib and base64 modules, the
// openssl command's DES-ECB). Stored data depends on them: they must never change.
const Golden TEST_KEY_GOLDEN[] = {
    {"", "bsSyJDlXZWoM/2/ovUqXN/3y4XRJKSL4"},
    {"1,1700000000\n5\n", "VvvJ7wWdxZVWSqdvS+gBbhli2U+FHIxW+gTNwyNcFKM="},
    {MULTI_BYTE.c_str(), "1jV84UC0vJtnhC528gyrzHIbnkHYo7xrxfQHZOne0Z45ZCxKIoMshg=="},
    {"0123456789abcdef0123456789abcdefXYZ",
     "5yINUMOTDoNnYlnItvhoN7zHtCrhSANY8irkS30T8KK8x7Qq4UgDWPIq5Et9E/CiFWRjEX3oFWo="},
};
const Golden BUILD_KEY_GOLDEN[] = {
    {"", "HVFVhIrKcYN30w52hqMBpEeSRMh4fgJe"},
    {"1,1700000000\n5\n", "2hzkRaIkGloquA4Zx31I6HF1IejU1o7rpHvoSYFgAO0="},
    {MULTI_BYTE.c_str(), "HEy0fzLu1Nj0nPMrumQyFPj0S3k2g2fXW/egAmtm3uDnsmrsUHXqJg=="},
    {"0123456789abcdef0123456789abcdefXYZ",
     "4igmKRV0+fjAz1vxH+8XqWrJpy3WyTTDTQ9FLJsG5u9qyact1sk0w00PRSybBubv8+gV13xxAV4="},
};

Bytes DecodeBase64(const std::string& text) {
    // The macro gives an upper bound that ignores padding, so the buffer is cut to the decoded
    // size afterwards.
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    size_t size = 0;
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    EXPECT_TRUE(base64_decode_update(&ctx, &size, bytes.data(), text.size(), text.data()) &&
                base64_decode_final(&ctx));
    bytes.resize(size);
    return bytes;
}

std::string EncodeBase64(const Bytes& bytes) {
    // The raw length has no room for a closing zero byte, and base64_encode_raw writes none, so
    // the string ends up exactly filled.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

// The Base64 text of raw plain bytes (padding included by the caller) encrypted under TEST_KEY.
std::string EncryptRaw(Bytes plain) {
    des_ctx des;
    des_set_key(&des, TEST_KEY.data());
    // The bytes are encrypted in place, which is fine because plain is the function's own copy.
    // Its size must be a multiple of the 8-byte DES block.
    des_encrypt(&des, plain.size(), plain.data(), plain.data());
    return EncodeBase64(plain);
}

// A damaged string is refused: nothing, or an UnpackError. Never another text, never a crash
// or another kind of error.
void ExpectRefused(Packer& packer, const std::string& str) {
    // Just UnpackError is caught, so an exception of another type escapes and GoogleTest reports
    // the test as failed.
    try {
        EXPECT_EQ(packer.Unpack(str), std::nullopt) << "accepted: " << str;
    } catch (const Packer::UnpackError& error) {
        EXPECT_NE(std::string(error.what()), "");
    }
}

class PackerTest : public ::testing::Test {
protected:
    Packer packer{TEST_KEY};
};

// Taking the table as a reference to an array of four keeps its size for the loop; a fifth row
// needs the number changed here too.
void ExpectGolden(Packer& packer, const Golden (&table)[4]) {
    for (const Golden& golden : table) {
        SCOPED_TRACE(golden.text);
        EXPECT_EQ(packer.Pack(golden.text), golden.packed);
        EXPECT_EQ(packer.Unpack(golden.packed), golden.text);
    }
}

TEST_F(PackerTest, PacksAsPinned) { ExpectGolden(packer, TEST_KEY_GOLDEN); }

TEST(PackerBuildKey, PacksAsPinned) {
    // The expected strings below hold for the default key alone.
    if (!NUMERELLA_CODEC_KEY_IS_DEFAULT) GTEST_SKIP() << "this build uses its own codec key";
    Packer packer;
    ExpectGolden(packer, BUILD_KEY_GOLDEN);
}

TEST(PackerBuildKey, RoundTripsEveryText) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    // The text with a zero byte needs its length given, since a plain literal would end at that
    // byte. The long text spans many blocks, and the 256 byte values include sequences that are
    // not valid UTF-8.
    const std::string texts[] = {
        "",
        "1,1700000000\n5\n",
        MULTI_BYTE,
        std::string("a\0b", 3),
        everyByte,
        std::string(5000, 'x') + MULTI_BYTE,
    };
    Packer packer;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(packer.Unpack(packer.Pack(text)), text);
    }
}

TEST_F(PackerTest, LengthFollowsTheBlockCountAndPacksAreDeterministic) {
    Packer second{TEST_KEY};
    for (size_t n = 0; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const std::string text(n, 'q');
        const std::string packed = packer.Pack(text);
        // Padding adds 1 to 8 bytes, so a full last block gains a whole extra one. For n = 7, 23
        // bytes become 24, which is 32 characters; for n = 8, 24 bytes become 32, which is 44
        // characters.
        const size_t cipherSize = 8 * ((16 + n) / 8) + 8;
        EXPECT_EQ(packed.size(), 4 * ((cipherSize + 2) / 3));
        EXPECT_EQ(DecodeBase64(packed).size(), cipherSize);
        EXPECT_EQ(packed.find_first_of("\r\n"), std::string::npos);
        // The same text packs the same way again, after other packs, and in another packer.
        packer.Pack("something else");
        EXPECT_EQ(packer.Pack(text), packed);
        EXPECT_EQ(second.Pack(text), packed);
    }
    EXPECT_EQ(packer.Pack("").size(), 32u);
}

TEST_F(PackerTest, RefusesAStringPackedUnderAnotherKey) {
    Packer buildKeyPacker;
    for (const Golden& golden : TEST_KEY_GOLDEN) {
        SCOPED_TRACE(golden.text);
        ExpectRefused(packer, buildKeyPacker.Pack(golden.text));
        ExpectRefused(buildKeyPacker, golden.packed);
    }
}

TEST_F(PackerTest, RefusesEveryAlteredByte) {
    const Bytes cipher = DecodeBase64(packer.Pack("1,1700000000\n5\n0:0:0\n"));
    for (size_t i = 0; i < cipher.size(); ++i) {
        // The three masks flip the lowest bit, the highest bit and the whole byte.
        for (uint8_t flip : {0x01, 0x80, 0xFF}) {
            SCOPED_TRACE(testing::Message() << "byte " << i << " ^ " << int(flip));
            Bytes altered = cipher;
            altered[i] ^= flip;
            ExpectRefused(packer, EncodeBase64(altered));
        }
    }
    // Cipher blocks moved to other places.
    Bytes swapped = cipher;
    // Each block decrypts independently of its place, so these moved blocks still give well-formed
    // bytes and the last block's padding stays intact. That leaves the digest to notice the
    // change. The 21-character text makes 40 cipher bytes, enough for the blocks used here.
    std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + 8);
    ExpectRefused(packer, EncodeBase64(swapped));
    Bytes repeated = cipher;
    std::copy_n(cipher.begin() + 16, 8, repeated.begin() + 8);
    ExpectRefused(packer, EncodeBase64(repeated));
}

TEST_F(PackerTest, RefusesTruncatedStrings) {
    const std::string packed = packer.Pack(MULTI_BYTE);
    for (size_t size = 0; size < packed.size(); ++size) {
        SCOPED_TRACE(size);
        ExpectRefused(packer, packed.substr(0, size));
    }
    const Bytes cipher = DecodeBase64(packed);
    // These cuts fall on block borders, so the Base64 and the block size are valid and the refusal
    // must come from the padding or the digest. The condition stops short of the complete cipher,
    // which would be accepted.
    for (size_t blocks = 0; blocks * 8 < cipher.size(); ++blocks) {
        SCOPED_TRACE(testing::Message() << blocks << " blocks");
        ExpectRefused(packer, EncodeBase64(Bytes(cipher.begin(), cipher.begin() + blocks * 8)));
    }
}

TEST_F(PackerTest, RaisesForTextThatIsNotBase64OrDoesNotDecrypt) {
    // Covers foreign characters, missing or excess padding, the URL-style alphabet with - and _,
    // and bytes outside ASCII.
    const std::string notBase64[] = {"not base64!", "QQ", "QQ=", "====", "AAAA-_AA", "\xc3\xa9\xc3\xa9"};
    for (const std::string& str : notBase64) {
        SCOPED_TRACE(str);
        EXPECT_THROW(packer.Unpack(str), Packer::UnpackError);
    }
    // Base64 of 0, 5 and 12 bytes: no whole number of cipher blocks.
    for (size_t size : {0, 5, 12}) {
        SCOPED_TRACE(size);
        EXPECT_THROW(packer.Unpack(EncodeBase64(Bytes(size, 0x41))), Packer::UnpackError);
    }
    // Whole blocks whose decrypted padding is wrong: 0, more than a block, unequal pad bytes.
    const Bytes wrongPadding[] = {Bytes(24, 0x00), Bytes(24, 0x09), Bytes{1, 2, 3, 4, 5, 6, 3, 2}};
    // The last byte tells how many pad bytes there are. In the third case it says 2, but the byte
    // before it is 3, so the two do not agree.
    for (const Bytes& plain : wrongPadding) {
        SCOPED_TRACE(plain.size());
        EXPECT_THROW(packer.Unpack(EncryptRaw(plain)), Packer::UnpackError);
    }
}

TEST_F(PackerTest, GivesNothingForAPlainTextShorterThanTheDigest) {
    for (size_t size : {0, 8, 15}) {
        SCOPED_TRACE(size);
        Bytes plain(size, 0x5A);
        // The padding is correct, 8 bytes for sizes 0 and 8 and 1 byte for 15, so decryption
        // succeeds and just the length is wrong. That is why nothing is returned here instead of
        // an error being raised.
        const size_t padSize = 8 - size % 8;
        plain.insert(plain.end(), padSize, static_cast<uint8_t>(padSize));
        EXPECT_EQ(packer.Unpack(EncryptRaw(plain)), std::nullopt);
    }
}

}  // namespace
