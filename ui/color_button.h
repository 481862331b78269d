// ColorButton: the options dialog's owner-drawn "Color" button. It fills
// itself with its colour, draws a two-pixel frame (white top-left and black
// bottom-right, swapped while pressed) and the fixed word "Color" in black,
// or in white on a colour too dark for black.
// The colour is kept as Settings holds it (red in the low byte) and turned
// into a QColor only when drawing. UI thread only.
#ifndef MINDWICK_UI_COLOR_BUTTON_H_
#define MINDWICK_UI_COLOR_BUTTON_H_

#include <QColor>
#include <QPushButton>
#include <cstdint>

#include "ui/painting.h"

namespace mindwick {

class ColorButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ColorButton(QWidget* parent = nullptr);

  // Stores the colour; does not repaint.
  void SetColor(int32_t colorref) { color_ = colorref; }
  int32_t Color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int32_t color_ = 0;
};

}  // namespace mindwick

#endif  // MINDWICK_UI_COLOR_BUTTON_H_
