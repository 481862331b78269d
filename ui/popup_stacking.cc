#include "ui/popup_stacking.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace mindwick {
namespace {

constexpr char kKeptAboveProperty[] = "mindwick_kept_above";
// Between two windows of the column; the cascade's step.
constexpr int kGap = 4;
constexpr int kCascadeStep = 24;

bool Free(const QRect& spot, const std::vector<QRect>& taken) {
  for (const QRect& r : taken) {
    if (r.intersects(spot)) return false;
  }
  return true;
}

}  // namespace

QPoint FreePopupSpot(const QRect& area, const QSize& frame_size, const std::vector<QRect>& taken) {
  const QPoint centre = area.topLeft() + QPoint((area.width() - frame_size.width()) / 2,
                                                (area.height() - frame_size.height()) / 2);
  const int step = frame_size.height() + kGap;
  // The centre, then below and above it, one step further each round,
  // while either end is still inside the area.
  if (Free(QRect(centre, frame_size), taken)) return centre;
  for (int k = 1;; ++k) {
    bool inside = false;
    for (const int sign : {1, -1}) {
      const QRect spot(centre + QPoint(0, sign * k * step), frame_size);
      if (!area.contains(spot)) continue;
      inside = true;
      if (Free(spot, taken)) return spot.topLeft();
    }
    if (!inside) break;
  }
  // The column is full: a cascade from the centre, the first step whose
  // corner no window has.
  for (int n = 1; n < 200; ++n) {
    QPoint corner = centre + QPoint(n * kCascadeStep, n * kCascadeStep);
    if (!area.contains(QRect(corner, frame_size))) {
      corner = area.topLeft() + QPoint((n * kCascadeStep) % std::max(1, area.width() / 2),
                                       (n * kCascadeStep) % std::max(1, area.height() / 2));
    }
    bool used = false;
    for (const QRect& r : taken) used = used || r.topLeft() == corner;
    if (!used) return corner;
  }
  return centre;
}

void MarkKeptAbove(QWidget* window) { window->setProperty(kKeptAboveProperty, true); }

bool IsKeptAbove(const QWidget* window) {
  return window != nullptr && window->property(kKeptAboveProperty).toBool();
}

namespace {

// The window manager's frame around an alarm window: taken from one that
// has its frame already, else guessed as a title bar above and a thin
// border, since windows opened in the same moment get theirs only later
// and would otherwise be stacked title bar over content.
QMargins FrameOfAlarmWindows(const QWidget* except) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == except || !w->isVisible() || !IsKeptAbove(w)) continue;
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    if (outer != inner) {
      return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                      outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
  }
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return QMargins();
  const int title = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return QMargins(2, title + 4, 2, 2);
}

}  // namespace

std::vector<QRect> KeptAboveRects(const QWidget* except) {
  const QMargins guess = FrameOfAlarmWindows(except);
  std::vector<QRect> rects;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == except || !w->isVisible() || !IsKeptAbove(w)) continue;
    QRect outer = w->frameGeometry();
    if (outer == w->geometry()) outer = outer.marginsAdded(guess);  // no frame yet
    rects.push_back(outer);
  }
  return rects;
}

void RaiseKeptAbove() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && IsKeptAbove(w)) w->raise();
  }
}

void PlaceKeptAbove(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // The frame is not known before the window is shown.
  const QMargins decoration = FrameOfAlarmWindows(window);
  const QSize frame = window->size() + QSize(decoration.left() + decoration.right(),
                                             decoration.top() + decoration.bottom());
  const QPoint outer = FreePopupSpot(screen->availableGeometry(), frame, KeptAboveRects(window));
  window->move(outer);
}

}  // namespace mindwick
