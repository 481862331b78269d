#include "ui/bitmaps.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace mindwick {
namespace {

constexpr int kImageSize = 16;

// White pixels become transparent, as the image list's mask colour does.
QPixmap WhiteTransparent(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      if (out.pixel(x, y) == qRgb(255, 255, 255)) out.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return QPixmap::fromImage(out);
}

QImage WhiteSquare() {
  QImage image(kImageSize, kImageSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace

QImage ListImageStrip() {
  QImage strip(49, kImageSize, QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor fills[3] = {QColor(0, 128, 0), QColor(255, 0, 0), QColor(0, 0, 255)};
  for (int i = 0; i < 3; ++i) {
    int left = i * kImageSize;
    QPolygon diamond(
        {QPoint(left + 7, 1), QPoint(left + 14, 8), QPoint(left + 7, 15), QPoint(left + 0, 8)});
    painter.setPen(Qt::black);
    painter.setBrush(fills[i]);
    painter.drawPolygon(diamond);
  }
  return strip;
}

QIcon ListImage(int index) {
  if (index < 0 || index > 2) return QIcon();
  static const QImage strip = ListImageStrip();
  return QIcon(WhiteTransparent(strip.copy(index * kImageSize, 0, kImageSize, kImageSize)));
}

QIcon DateButtonImage() {
  QImage image = WhiteSquare();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // A calendar leaf: a frame with a solid top bar, two rings above it and a
  // grid of days, in black like the other button images.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRect(QRect(2, 3, 12, 1));   // top edge
  painter.drawRect(QRect(2, 4, 12, 2));   // the bar
  painter.drawRect(QRect(2, 6, 1, 8));    // left edge
  painter.drawRect(QRect(13, 6, 1, 8));   // right edge
  painter.drawRect(QRect(2, 13, 12, 1));  // bottom edge
  painter.drawRect(QRect(5, 1, 1, 3));    // rings
  painter.drawRect(QRect(10, 1, 1, 3));
  for (int y : {8, 11}) {
    for (int x : {4, 7, 10}) painter.drawRect(QRect(x, y, 2, 1));
  }
  painter.end();
  return QIcon(WhiteTransparent(image));
}

QIcon BrowseButtonImage() {
  QImage image = WhiteSquare();
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (int x : {3, 7, 11}) painter.drawRect(QRect(x, 10, 2, 2));
  painter.end();
  return QIcon(WhiteTransparent(image));
}

}  // namespace mindwick
