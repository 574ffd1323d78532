#pragma once

#include <QColor>

namespace platform {

// Colours travel through the program as 24-bit values in blue-green-red order (0x00BBGGRR), the
// Windows colour layout that the catalogue's settings and window code use: &HE7FFFF is pale
// yellow, &HFF6C00 is RGB(0, 108, 255).

constexpr int bgr(int red, int green, int blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

inline QColor colorFromBgr(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline int bgrFromColor(const QColor& color) {
    return bgr(color.red(), color.green(), color.blue());
}

} // namespace platform
