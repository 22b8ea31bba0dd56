#pragma once

#include <QRgb>
#include <QSize>

#include <array>
#include <cstdint>
#include <vector>

// An animated GIF written by hand, since Qt reads GIFs but does not write them: frames of the given
// size, each filled with one of eight colours, the colour table being the LED palette's order
// (black, red, green, yellow, blue, magenta, cyan, white). The pixels are coded without compression:
// a clear code before every four pixels keeps every code four bits wide.
inline std::vector<std::uint8_t> TinyAnimatedGif(QSize size, const std::vector<int>& frameColours)
{
    std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a'};
    const auto put16 = [&gif](int value) {
        gif.push_back(static_cast<std::uint8_t>(value & 0xFF));
        gif.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    put16(size.width());
    put16(size.height());
    gif.insert(gif.end(), {0xF2, 0, 0});  // a global table of 8 colours
    for (int i = 0; i < 8; ++i)
        gif.insert(gif.end(), {static_cast<std::uint8_t>(i & 1 ? 255 : 0), static_cast<std::uint8_t>(i & 2 ? 255 : 0),
                               static_cast<std::uint8_t>(i & 4 ? 255 : 0)});
    for (const int colour : frameColours) {
        gif.insert(gif.end(), {0x21, 0xF9, 4, 0x04, 10, 0, 0, 0});  // 0.1 s, frame kept
        gif.push_back(0x2C);
        put16(0);
        put16(0);
        put16(size.width());
        put16(size.height());
        gif.push_back(0);
        gif.push_back(3);  // the smallest code size for eight colours
        std::vector<std::uint8_t> codes;
        const int pixels = size.width() * size.height();
        for (int i = 0; i < pixels; ++i) {
            if (i % 4 == 0)
                codes.push_back(8);
            codes.push_back(static_cast<std::uint8_t>(colour));
        }
        codes.push_back(9);
        std::vector<std::uint8_t> bytes((codes.size() + 1) / 2, 0);
        for (std::size_t i = 0; i < codes.size(); ++i)
            bytes[i / 2] |= static_cast<std::uint8_t>(codes[i] << (i % 2 ? 4 : 0));
        for (std::size_t at = 0; at < bytes.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, bytes.size() - at);
            gif.push_back(static_cast<std::uint8_t>(n));
            gif.insert(gif.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        gif.push_back(0);
    }
    gif.push_back(0x3B);
    return gif;
}
