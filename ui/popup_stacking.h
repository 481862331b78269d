// Where alarm windows go and how they stay in sight. A new alarm window
// takes the first free place in a column through the middle of the screen:
// the centre first, then one window height below, above, two below, and so
// on, so two alarms never stand exactly on top of each other; when the
// column is full, the windows cascade from the centre. Alarm windows carry
// a mark, and a window that comes to the front over them (the reminder
// list) raises the marked ones above itself again, without giving them the
// keyboard. UI thread only.
#ifndef MINDWICK_UI_POPUP_STACKING_H_
#define MINDWICK_UI_POPUP_STACKING_H_

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace mindwick {

// The top-left corner, in screen coordinates, of a window whose outer size
// (frame included) is frame_size, placed in area where none of the taken
// outer rectangles stands.
QPoint FreePopupSpot(const QRect& area, const QSize& frame_size, const std::vector<QRect>& taken);

// Marks a window as an alarm window that stays above the list.
void MarkKeptAbove(QWidget* window);
bool IsKeptAbove(const QWidget* window);
// The outer rectangles of the visible marked windows other than except.
std::vector<QRect> KeptAboveRects(const QWidget* except);
// Raises every visible marked window; the keyboard focus stays where it is.
void RaiseKeptAbove();
// Moves a marked window (not yet shown) to a free spot on the screen it
// will open on.
void PlaceKeptAbove(QWidget* window);

}  // namespace mindwick

#endif  // MINDWICK_UI_POPUP_STACKING_H_
