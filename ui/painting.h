// The colour values and frame drawing that the owner-drawn widgets share.
// Settings holds a colour as a 32-bit value with red in the low byte, green
// next and blue above (the high byte is ignored); it becomes a QColor only
// when something is painted. The two-colour frame is one pixel wide: its top
// row and left column (each one pixel short of the far corner) in the first
// colour, its right column and bottom row in the second, so the second colour
// owns the far corners. UI thread only, as painting is.
#ifndef MINDWICK_UI_PAINTING_H_
#define MINDWICK_UI_PAINTING_H_

#include <QColor>
#include <QRect>
#include <cstdint>

class QPainter;

namespace mindwick {

QColor ColorRefToQColor(int32_t colorref);
int32_t QColorToColorRef(const QColor& color);

void DrawTwoColorFrame(QPainter* painter, const QRect& r, const QColor& top_left,
                       const QColor& bottom_right);

}  // namespace mindwick

#endif  // MINDWICK_UI_PAINTING_H_
