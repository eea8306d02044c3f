#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A QR code's modules for a text (libqrencode: byte mode, error correction level M, the
// smallest version that holds it). Dark(x, y) is true for a dark module; the quiet zone
// around the symbol is not included.
class QrCode {
public:
    // Nothing when the text is too long for any version or the encoder fails.
    static std::optional<QrCode> Encode(std::string_view text);

    int Size() const { return size; }
    bool Dark(int x, int y) const { return modules[static_cast<size_t>(y * size + x)]; }

private:
    int size = 0;
    std::vector<bool> modules;
};
