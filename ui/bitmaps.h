// The small bitmaps of the editing dialogs, drawn in code: the list's image
// strip (bitmap 26018: a green, a red and a blue diamond with black outlines
// on white, 49 x 16 pixels, cut into 16-pixel images), the date button's
// calendar leaf (157) and the browse button's three dots (155). White is the transparent
// colour of each, so the images sit on the system's window colour. Needs a
// QGuiApplication; UI thread only.
#ifndef MINDWICK_UI_BITMAPS_H_
#define MINDWICK_UI_BITMAPS_H_

#include <QIcon>
#include <QImage>

namespace mindwick {

inline constexpr int kListImageStrip = 26018;
inline constexpr int kBrowseBitmap = 155;
inline constexpr int kDateButtonBitmap = 157;

// The strip as drawn, white background included.
QImage ListImageStrip();
// Image 0 green, 1 red, 2 blue, 16 x 16 with white made transparent; an
// empty icon for any other index.
QIcon ListImage(int index);
QIcon DateButtonImage();
QIcon BrowseButtonImage();

}  // namespace mindwick

#endif  // MINDWICK_UI_BITMAPS_H_
