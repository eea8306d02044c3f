#pragma once

// A colour as red, green, blue and alpha, each 0-1.
struct Color {
    float r, g, b, a;

    bool operator==(const Color&) const = default;
};
