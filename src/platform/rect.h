#pragma once

// A pixel position on a drawing surface; y grows downward.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// A rectangle of pixels: left and top inside, right and bottom just outside, as the Windows
// drawing calls take it. A rectangle whose right is not beyond its left (or bottom not below its
// top) holds no pixel.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    // The pixels both rectangles hold (empty when they do not meet).
    constexpr Rect Intersect(const Rect& other) const
    {
        return {left > other.left ? left : other.left, top > other.top ? top : other.top,
                right < other.right ? right : other.right, bottom < other.bottom ? bottom : other.bottom};
    }

    // The smallest rectangle holding the pixels of both; an empty rectangle adds nothing.
    constexpr Rect United(const Rect& other) const
    {
        if (other.IsEmpty())
            return *this;
        if (IsEmpty())
            return other;
        return {left < other.left ? left : other.left, top < other.top ? top : other.top,
                right > other.right ? right : other.right, bottom > other.bottom ? bottom : other.bottom};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
