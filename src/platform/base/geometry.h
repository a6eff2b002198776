// Points and rectangles of a screen: x grows to the right, y downward.
#pragma once

namespace brackwind {

struct point {
    float x = 0;
    float y = 0;

    friend constexpr point operator+(point a, point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr point operator-(point a, point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr point operator*(point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(point, point) = default;
};

struct rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    static constexpr rect around(point centre, float w, float h) {
        return {centre.x - w / 2, centre.y - h / 2, w, h};
    }
    // The pixels from (x1, y1) to (x2, y2), both corners included.
    static constexpr rect spanning(float x1, float y1, float x2, float y2) {
        return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
    }
    // The pixels strictly between (x1, y1) and (x2, y2).
    static constexpr rect between(float x1, float y1, float x2, float y2) {
        return spanning(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    }

    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr point corner() const { return {x, y}; }
    constexpr point centre() const { return {x + w / 2, y + h / 2}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }

    // The right and bottom edges belong to the neighbour, so no point lies in two rectangles that abut.
    constexpr bool contains(point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool overlaps(rect other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    constexpr rect moved(point by) const { return {x + by.x, y + by.y, w, h}; }
    constexpr rect inset(float dx, float dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr rect inset(float by) const { return inset(by, by); }

    friend constexpr bool operator==(rect, rect) = default;
};

// The space of menus and editors, and that of a running level. Both fill the same picture.
inline constexpr rect design_space{0, 0, 960, 640};
inline constexpr rect run_space{0, 0, 480, 320};

}  // namespace brackwind
