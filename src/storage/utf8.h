#pragma once
// One character of a UTF-8 text, read where the readers of texts need it byte by byte.
#include <cstddef>
#include <string_view>

namespace lukana {

struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0; // in bytes; 0: none of two or three bytes starts there
};

// The character of two or three bytes at text[i] in its one valid form, neither overlong nor
// a surrogate.
inline Utf8Char twoOrThreeByteCharAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const auto follows = [&](std::size_t k) { return k < text.size() && (byte(k) & 0xC0) == 0x80; };
    const unsigned char lead = byte(i);
    if (lead >= 0xC2 && lead <= 0xDF && follows(i + 1))
        return {char32_t((lead & 0x1Fu) << 6 | (byte(i + 1) & 0x3Fu)), 2};
    if (lead >= 0xE0 && lead <= 0xEF && follows(i + 1) && follows(i + 2)) {
        const char32_t code =
            (lead & 0x0Fu) << 12 | (byte(i + 1) & 0x3Fu) << 6 | (byte(i + 2) & 0x3Fu);
        if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF))
            return {code, 3};
    }
    return {};
}

} // namespace lukana
