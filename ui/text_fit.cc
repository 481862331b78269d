/*
 * Measures how much room a control's text takes in its current font and style, and enlarges a
 * finished fixed layout where that room is missing. FitToTexts works on geometry alone: it records
 * margins and group box contents first, then grows and pushes the controls from left to right,
 * then refits the group boxes, and sizes the dialog last. Each stage relies on rectangles from the
 * one before, so the order matters. SetElidedText goes the other way and shortens the text to the
 * label.
 */
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <algorithm>
#include <vector>

namespace mindwick {
namespace {

// The text as drawn: without the mnemonic ampersands.
QString Shown(const QString& text) {
  QString shown = text;
  // A doubled ampersand stands for a real one, so it is parked as \x01 while the single ones are
  // removed: "Save && E&xit" becomes "Save & Exit".
  shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  shown.remove(QLatin1Char('&'));
  shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return shown;
}

int TextWidth(const QWidget* control, const QString& text) {
  int widest = 0;
  for (const QString& line : Shown(text).split(QLatin1Char('\n'))) {
    widest = std::max(widest, control->fontMetrics().horizontalAdvance(line));
  }
  return widest;
}

int IndicatorWidth(const QWidget* control, bool radio) {
  const QStyle* style = control->style();
  const int indicator = style->pixelMetric(
      radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, control);
  const int spacing = style->pixelMetric(
      radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
      control);
  return indicator + spacing;
}

bool Contains(const QRect& outer, const QRect& inner) {
  return outer.contains(inner.topLeft()) && outer.contains(inner.bottomRight());
}

}  // namespace

QSize NeededSize(const QWidget* control) {
  if (const auto* calendar = qobject_cast<const QCalendarWidget*>(control)) {
    // The month's rows stretch to the view's height but never below the
    // row header's least section size, so a short view cuts the last week:
    // it needs the navigation bar and every row at that least size.
    QSize need = calendar->minimumSizeHint();
    // The view and the bar are found by the object names Qt gives them inside QCalendarWidget. If
    // either lookup fails, the calendar's own minimum size hint is the answer.
    const auto* view =
        calendar->findChild<const QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    const auto* bar =
        calendar->findChild<const QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    if (view != nullptr && bar != nullptr && view->model() != nullptr) {
      // sizeHintForRow is protected in QTableView but public in QAbstractItemView, so the call
      // goes through the base class.
      const auto* cells = static_cast<const QAbstractItemView*>(view);
      int rows_height = 0;
      for (int row = 0; row < view->model()->rowCount(); ++row) {
        rows_height +=
            std::max(view->verticalHeader()->minimumSectionSize(), cells->sizeHintForRow(row));
      }
      need.setHeight(
          std::max(need.height(), bar->sizeHint().height() + rows_height + 2 * view->frameWidth()));
    }
    return need;
  }
  if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
    // An empty QSize is -1 by -1, and FitToTexts clamps growth at 0, so a control without text
    // keeps its size.
    if (radio->text().isEmpty()) return {};
    return {IndicatorWidth(control, true) + TextWidth(control, radio->text()), 0};
  }
  if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
    if (check->text().isEmpty()) return {};
    return {IndicatorWidth(control, false) + TextWidth(control, check->text()), 0};
  }
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    if (button->text().isEmpty()) return {};
    const int margin = control->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
    const int frame = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    return {TextWidth(control, button->text()) + margin + 2 * frame, 0};
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
    if (group->title().isEmpty()) return {};
    return {TextWidth(control, group->title()) + control->fontMetrics().height(), 0};
  }
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    // Rich text is left out because its markup would be measured as if it were drawn.
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return {};
    const int frame = 2 * label->frameWidth() + 2 * std::max(0, label->margin());
    if (label->wordWrap()) {
      return {0, label->heightForWidth(label->width()) + frame};
    }
    return {TextWidth(control, label->text()) + frame, 0};
  }
  return {};
}

void SetElidedText(QLabel* label, const QString& text) {
  const int frame = 2 * label->frameWidth() + 2 * std::max(0, label->margin());
  // One average character is held back as slack: a label 200 wide with no frame and an average of
  // 7 elides at 193. A label narrower than that slack gets a room of 0, not a negative one.
  const int room = std::max(0, label->width() - frame - label->fontMetrics().averageCharWidth());
  label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, room));
  label->setToolTip(text);
}

void FitToTexts(QWidget* dialog) {
  std::vector<QWidget*> controls;
  std::vector<QGroupBox*> groups;
  QRect extent;
  for (QObject* child : dialog->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isWindow()) continue;
    extent |= widget->geometry();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      groups.push_back(group);
    } else {
      controls.push_back(widget);
    }
  }
  // QRect::right() is the last column inside, hence the + 1: in a dialog 200 wide, contents from
  // 10 with width 180 end at 189 and leave a margin of 10.
  const int right_margin = dialog->width() - (extent.right() + 1);
  const int bottom_margin = dialog->height() - (extent.bottom() + 1);
  // What each group box holds, and its room around it, before anything moves.
  struct Held {
    QGroupBox* group;
    std::vector<QWidget*> inside;
    QRect before;
    QRect contents;  // what it holds, before
  };
  std::vector<Held> held;
  for (QGroupBox* group : groups) {
    Held h{group, {}, group->geometry(), {}};
    for (QWidget* control : controls) {
      // Membership is settled on the untouched layout, since a control pushed along later may lie
      // outside its group box until the box is refitted.
      if (Contains(group->geometry(), control->geometry())) {
        h.inside.push_back(control);
        h.contents |= control->geometry();
      }
    }
    held.push_back(std::move(h));
  }
  // Left to right, so a control pushed along is measured where it ends up.
  std::sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
    return a->x() != b->x() ? a->x() < b->x() : a->y() < b->y();
  });
  for (QWidget* control : controls) {
    const QSize need = NeededSize(control);
    const int dx = std::max(0, need.width() - control->width());
    const int dy = std::max(0, need.height() - control->height());
    if (dx == 0 && dy == 0) continue;
    const QRect old = control->geometry();
    control->setGeometry(old.adjusted(0, 0, dx, dy));
    for (QWidget* other : controls) {
      if (other == control) continue;
      QRect r = other->geometry();
      // Neighbours are compared with the rectangle before growth, because the grown one may
      // already cover them. A control at x 10, 50 wide, that needs 70 gives dx 20, and one in its
      // row at x 65 moves to 85.
      const bool same_row = r.top() < old.bottom() && r.bottom() > old.top();
      const bool same_column = r.left() < old.right() && r.right() > old.left();
      if (dx > 0 && same_row && r.left() >= old.right()) r.translate(dx, 0);
      if (dy > 0 && same_column && r.top() >= old.bottom()) r.translate(0, dy);
      other->setGeometry(r);
    }
  }
  // A group box keeps its room around what it holds, and its title fits.
  for (const Held& h : held) {
    QRect r = h.before;
    if (!h.inside.empty()) {
      QRect contents_now;
      for (const QWidget* control : h.inside) contents_now |= control->geometry();
      // The gap to the contents is kept: with the box ending at 199 and its contents at 189,
      // contents that now end at 209 move the box's edge to 219. The max keeps a box from
      // shrinking.
      r.setRight(
          std::max(r.right(), contents_now.right() + (h.before.right() - h.contents.right())));
      r.setBottom(
          std::max(r.bottom(), contents_now.bottom() + (h.before.bottom() - h.contents.bottom())));
    }
    r.setRight(std::max(r.right(), r.left() + NeededSize(h.group).width() - 1));
    h.group->setGeometry(r);
  }
  QRect now;
  for (QObject* child : dialog->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && !widget->isWindow()) now |= widget->geometry();
  }
  // A child that stuck out of the dialog gave a negative margin, which counts as 0 here. The
  // dialog can grow but not shrink.
  const QSize size(std::max(dialog->width(), now.right() + 1 + std::max(0, right_margin)),
                   std::max(dialog->height(), now.bottom() + 1 + std::max(0, bottom_margin)));
  if (size != dialog->size()) dialog->setFixedSize(size);
}

}  // namespace mindwick
