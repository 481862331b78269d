/*
 * Paints the button entirely from its stored colour and pressed state; the base class's painting
 * is not called, so the style adds nothing.
 */
#include "ui/color_button.h"

#include <QPainter>

#include "ui/painting.h"

namespace mindwick {

ColorButton::ColorButton(QWidget* parent) : QPushButton(tr("Color"), parent) {}

void ColorButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  painter.fillRect(r, ColorRefToQColor(color_));
  bool pressed = isDown();
  QColor top_left = pressed ? Qt::black : Qt::white;
  QColor bottom_right = pressed ? Qt::white : Qt::black;
  DrawTwoColorFrame(&painter, r, top_left, bottom_right);
  // Inset by one pixel on each side, this second frame sits just inside the first.
  DrawTwoColorFrame(&painter, r.adjusted(1, 1, -1, -1), top_left, bottom_right);
  painter.setPen(ReadableTextColor(ColorRefToQColor(color_), Qt::black));
  painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
}

}  // namespace mindwick
