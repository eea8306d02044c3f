/*
 * Has libqrencode build the symbol and copies its modules into a plain bit list.
 */
#include "qr_code.h"

#include <qrencode.h>

#include <memory>
#include <string>

std::optional<QrCode> QrCode::Encode(std::string_view text) {
    const std::string bytes(text);
    // The library allocates the symbol, so its own free function must release it, on the early
    // return too.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> symbol(
        QRcode_encodeData(static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.data()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!symbol || symbol->width <= 0) return std::nullopt;
    QrCode code;
    code.size = symbol->width;
    code.modules.resize(static_cast<size_t>(code.size) * static_cast<size_t>(code.size));
    // Only the lowest bit of a module's byte tells dark from light.
    for (size_t i = 0; i < code.modules.size(); ++i) code.modules[i] = (symbol->data[i] & 1) != 0;
    return code;
}
