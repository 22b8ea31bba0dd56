#pragma once

#include "platform/surface.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

// A colour as text for failure messages: 0x00BBGGRR in hex.
inline std::string ColourText(COLORREF colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", colour);
    return text;
}

// Whether two pictures are equal; if not, names the first wrong pixel (row by row from the top)
// and how many pixels differ, so a failure points at the fault rather than at a checksum.
inline ::testing::AssertionResult SamePixels(const Surface& actual, const Surface& expected)
{
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return ::testing::AssertionFailure() << "size " << actual.Width() << "×" << actual.Height() << ", expected "
                                             << expected.Width() << "×" << expected.Height();
    int wrong = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (actual.Pixel(x, y) == expected.Pixel(x, y))
                continue;
            if (wrong++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels differ; first at (" << firstX << ", " << firstY << "): "
                                         << ColourText(actual.Pixel(firstX, firstY)) << ", expected "
                                         << ColourText(expected.Pixel(firstX, firstY));
}

// A small picture drawn as text, one string a row, each character a colour of the legend
// ('.' is black unless the legend says otherwise).
inline Surface PictureFromArt(std::initializer_list<std::string_view> rows, std::map<char, COLORREF> legend)
{
    legend.try_emplace('.', RGB(0, 0, 0));
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows.begin()->size()) : 0;
    Surface picture(width, height);
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < width && x < static_cast<int>(row.size()); ++x)
            picture.SetPixel(x, y, legend.at(row[static_cast<std::size_t>(x)]));
        ++y;
    }
    return picture;
}
