#pragma once
// Relative luminance and contrast ratio of the kernel's table colours, as
// WCAG 2.1 defines them (https://www.w3.org/TR/WCAG21/#dfn-relative-luminance).

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graphics/DrawingKernel.h"

inline double RelativeLuminance(uint32_t rgb)
{
    const auto channel = [](uint32_t c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

// Of two colour indices, 1 (the same) to 21 (black and white).
inline double ContrastRatio(int32_t a, int32_t b)
{
    const double la = RelativeLuminance(ColorTable[static_cast<std::size_t>(a)]);
    const double lb = RelativeLuminance(ColorTable[static_cast<std::size_t>(b)]);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
