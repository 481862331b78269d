/*
 * Makes a label that looks up the application's window icon at each paint, draws it in a square at
 * its top left, and stays blank without one.
 */
#include "ui/program_icon.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace mindwick {
namespace {

class IconLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) return;
    int side = std::min(width(), height());
    QPainter painter(this);
    icon.paint(&painter, QRect(0, 0, side, side));
  }
};

}  // namespace

QLabel* MakeProgramIconLabel(QWidget* parent) { return new IconLabel(parent); }

}  // namespace mindwick
