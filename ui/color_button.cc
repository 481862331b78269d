#include "ui/color_button.h"

#include <QPainter>

namespace mindwick {
namespace {

// The frame as Windows' Draw3dRect draws it: the top row and the left column
// (each one pixel short of the far corner) in the top-left colour, the right
// column and the bottom row in the bottom-right colour.
void Draw3dRect(QPainter* painter, const QRect& r, const QColor& top_left,
                const QColor& bottom_right) {
  int x = r.x(), y = r.y(), cx = r.width(), cy = r.height();
  painter->fillRect(QRect(x, y, cx - 1, 1), top_left);
  painter->fillRect(QRect(x, y, 1, cy - 1), top_left);
  painter->fillRect(QRect(x + cx - 1, y, 1, cy), bottom_right);
  painter->fillRect(QRect(x, y + cy - 1, cx, 1), bottom_right);
}

}  // namespace

QColor ColorRefToQColor(int32_t colorref) {
  auto value = static_cast<uint32_t>(colorref);
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

int32_t QColorToColorRef(const QColor& color) {
  return static_cast<int32_t>(static_cast<uint32_t>(color.red()) |
                              (static_cast<uint32_t>(color.green()) << 8) |
                              (static_cast<uint32_t>(color.blue()) << 16));
}

ColorButton::ColorButton(QWidget* parent) : QPushButton(tr("Color"), parent) {}

void ColorButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  painter.fillRect(r, ColorRefToQColor(color_));
  bool pressed = isDown();
  QColor top_left = pressed ? Qt::black : Qt::white;
  QColor bottom_right = pressed ? Qt::white : Qt::black;
  Draw3dRect(&painter, r, top_left, bottom_right);
  Draw3dRect(&painter, r.adjusted(1, 1, -1, -1), top_left, bottom_right);
  painter.setPen(Qt::black);
  painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
}

}  // namespace mindwick
