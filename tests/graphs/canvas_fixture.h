// Small helpers for looking at what the graph helpers drew.
#pragma once

#include "graphs/canvas.h"
#include "shell/state.h"

#include <QRect>

#include <cstdint>

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

inline Canvas WhiteCanvas(int width, int height)
{
    Canvas canvas;
    canvas.image = BlankImage(width, height);
    return canvas;
}

// The raw 32 bits of an image pixel, fourth byte included.
inline std::uint32_t RawPixel(const QImage& image, int x, int y)
{
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y))[x];
}

// An opaque grey pixel of the level.
inline std::uint32_t Grey(int level)
{
    return 0xFF000000u | level << 16 | level << 8 | level;
}

// Whether anything but white lies in the part of the rectangle inside the image.
inline bool HasInk(const QImage& image, QRect rect)
{
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if ((RawPixel(image, x, y) & 0xFFFFFF) != 0xFFFFFF)
                return true;
    return false;
}

// Pixels of the matrix that are not white, counted.
inline int NonWhite(const TPixmap& pixmap)
{
    int count = 0;
    for (const auto& row : pixmap)
        for (std::uint32_t pixel : row)
            count += pixel != kWhite;
    return count;
}
