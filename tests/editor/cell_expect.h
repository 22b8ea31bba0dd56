/*
 * Helpers shared by the editor tests for building and comparing whole screens of LED colours,
 * stored row by row.
 */
#pragma once

#include "model/screen_format.h"
#include "platform/colorref.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <span>
#include <string>

using ScreenArray = std::array<COLORREF, kScreenPixels>;

// Whether two screens hold the same colours; if not, names the first wrong LED as (row, column)
// and how many differ.
inline ::testing::AssertionResult SameCells(std::span<const COLORREF, kScreenPixels> actual,
                                            std::span<const COLORREF, kScreenPixels> expected)
{
    int wrong = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // The post-increment tests the old count, so only the first mismatch sets first while
        // every mismatch is counted.
        if (actual[i] != expected[i] && wrong++ == 0)
            first = i;
    }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    char text[128];
    std::snprintf(text, sizeof text, "%d LEDs differ; first at row %zu, column %zu: 0x%08X, expected 0x%08X", wrong,
                  first / kScreenColumns, first % kScreenColumns, actual[first], expected[first]);
    return ::testing::AssertionFailure() << text;
}

inline ScreenArray ScreenOf(COLORREF colour)
{
    ScreenArray screen;
    screen.fill(colour);
    return screen;
}

inline std::size_t CellAt(int row, int column)
{
    // Row-major index: CellAt(1, 0) equals kScreenColumns, the first LED of the second row.
    return static_cast<std::size_t>(row * kScreenColumns + column);
}
