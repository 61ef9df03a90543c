#pragma once

namespace vellumo::skin {

// A rectangle in window coordinates, relative to the outer top-left corner of the window,
// with exclusive right and bottom edges (the convention of the frame's arithmetic).
struct WinRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const WinRect&) const = default;
};

struct WinSize {
    int width = 0;
    int height = 0;
    bool operator==(const WinSize&) const = default;
};

} // namespace vellumo::skin
