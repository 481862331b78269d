#include "ui/painting.h"

#include <QPainter>

namespace mindwick {

QColor ColorRefToQColor(int32_t colorref) {
  const auto value = static_cast<uint32_t>(colorref);
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

int32_t QColorToColorRef(const QColor& color) {
  return static_cast<int32_t>(static_cast<uint32_t>(color.red()) |
                              (static_cast<uint32_t>(color.green()) << 8) |
                              (static_cast<uint32_t>(color.blue()) << 16));
}

void DrawTwoColorFrame(QPainter* painter, const QRect& r, const QColor& top_left,
                       const QColor& bottom_right) {
  const int x = r.x(), y = r.y(), cx = r.width(), cy = r.height();
  painter->fillRect(QRect(x, y, cx - 1, 1), top_left);
  painter->fillRect(QRect(x, y, 1, cy - 1), top_left);
  painter->fillRect(QRect(x + cx - 1, y, 1, cy), bottom_right);
  painter->fillRect(QRect(x, y + cy - 1, cx, 1), bottom_right);
}

}  // namespace mindwick
