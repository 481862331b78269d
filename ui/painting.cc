/*
 * Converts between QColor and packed colour integers, picks legible text colours and draws a
 * two-colour frame. ReadableTextColor rests on ContrastRatio, which compares the luminance of two
 * colours.
 */
#include "ui/painting.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mindwick {

QColor ColorRefToQColor(int32_t colorref) {
  // Red is the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255. The
  // top byte is ignored.
  const auto value = static_cast<uint32_t>(colorref);
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

int32_t QColorToColorRef(const QColor& color) {
  return static_cast<int32_t>(static_cast<uint32_t>(color.red()) |
                              (static_cast<uint32_t>(color.green()) << 8) |
                              (static_cast<uint32_t>(color.blue()) << 16));
}

namespace {

double LinearChannel(int value) {
  const double c = value / 255.0;
  // Undoes the sRGB curve, which is a straight line near black and a power above it; 0 stays 0 and
  // 255 becomes 1.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& color) {
  const QColor rgb = color.toRgb();
  return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) +
         0.0722 * LinearChannel(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  // The larger value goes on top, so argument order does not matter. Black against white gives
  // 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextColor(const QColor& background, const QColor& preferred) {
  // 4.5 to 1 is the guidelines' least contrast for normal text.
  if (ContrastRatio(background, preferred) >= 4.5) return preferred;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  // The two ratios multiply to 21, so the better one is at least about 4.58 and passes the limit;
  // a tie goes to black.
  return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

void DrawTwoColorFrame(QPainter* painter, const QRect& r, const QColor& top_left,
                       const QColor& bottom_right) {
  const int x = r.x(), y = r.y(), cx = r.width(), cy = r.height();
  // Stops one pixel short, leaving the top right corner to the other colour; the left edge does
  // the same at the bottom.
  painter->fillRect(QRect(x, y, cx - 1, 1), top_left);
  painter->fillRect(QRect(x, y, 1, cy - 1), top_left);
  painter->fillRect(QRect(x + cx - 1, y, 1, cy), bottom_right);
  painter->fillRect(QRect(x, y + cy - 1, cx, 1), bottom_right);
}

}  // namespace mindwick
