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

// The relative luminance of a colour (0 black .. 1 white), as the web's
// accessibility guidelines define it, and the contrast ratio of two colours
// (1 .. 21).
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& a, const QColor& b);
// The colour for text on this background: the preferred colour while it
// keeps a contrast of at least 4.5 to 1, else black or white, whichever
// stands out more.
QColor ReadableTextColor(const QColor& background, const QColor& preferred);

void DrawTwoColorFrame(QPainter* painter, const QRect& r, const QColor& top_left,
                       const QColor& bottom_right);

}  // namespace mindwick

#endif  // MINDWICK_UI_PAINTING_H_
