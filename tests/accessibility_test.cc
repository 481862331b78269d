// The accessible tree of every dialog, as a screen reader would read it
// through QAccessible: every control a user can reach has a name, the tab
// order follows the visual order, and the alarm popup is an alert that
// says its alarm line and message.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "app/about_dialog.h"
#include "app/alarm_popup.h"
#include "app/away_window.h"
#include "app/exit_confirm_dialog.h"
#include "tests/every_dialog.h"
#include "tests/qt_test_app.h"
#include "tests/ui_test_support.h"
#include "ui/date_picker_dialog.h"
#include "ui/options_dialog.h"
#include "ui/reminder_edit_dialog.h"
#include "ui/reminder_list_dialog.h"

namespace mindwick {
namespace {

// The class tests come first so that a button or field with focus policy NoFocus still counts; the
// last test takes in any other widget that can take focus.
bool Interactive(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) != nullptr ||
         qobject_cast<const QLineEdit*>(w) != nullptr ||
         qobject_cast<const QComboBox*>(w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
         qobject_cast<const QAbstractSlider*>(w) != nullptr ||
         qobject_cast<const QAbstractItemView*>(w) != nullptr ||
         qobject_cast<const QCalendarWidget*>(w) != nullptr || w->focusPolicy() != Qt::NoFocus;
}

// The dialog's own control that holds w (w itself for a direct child).
QWidget* ControlOf(QWidget* dialog, QWidget* w) {
  while (w != nullptr && w->parentWidget() != dialog) w = w->parentWidget();
  // Null when the climb runs out of parents without meeting the dialog, which is also what passing
  // the dialog itself gives.
  return w;
}

class AccessibilityTest : public ReminderTableFixture {
 protected:
  void SetUp() override {
    ReminderTableFixture::SetUp();
    EnsureTestApp();
    // Exactly one reminder: the list test relies on finding one row and leaving none.
    CreateTable({MakeRow(DayOfWeek, "Bins", 34, 0, 0, 19, 0, 2)});
  }

  void ForEachDialog(const DialogCheck& check) {
    // The qualification is needed because this method's own name hides the namespace function.
    mindwick::ForEachDialog(context_, /*with_new_form=*/false, check);
    FakeSoundPlayer sound;
    AwayWindow away({Alarm("Sun  Dec 13, 2026 7:00 PM", "Bins")}, &settings_, &sound);
    away.show();
    check("away", &away);
  }
};

TEST_F(AccessibilityTest, EveryInteractiveControlHasAName) {
  ForEachDialog([](const char* name, QWidget* dialog) {
    int checked = 0;
    // Parts nested inside a control, such as a spin box's line edit, are left to the control that
    // owns them.
    for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isWindow() || !Interactive(w)) continue;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(a, nullptr) << name << " " << w->objectName().toStdString();
      EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
          << name << ": " << w->objectName().toStdString() << " (" << w->metaObject()->className()
          << ") has no accessible name";
      ++checked;
    }
    // Keeps a dialog in which nothing was found to check from passing unnoticed.
    EXPECT_GT(checked, 0) << name;
  });
}

TEST_F(AccessibilityTest, TabOrderFollowsTheVisualOrder) {
  ForEachDialog([](const char* name, QWidget* dialog) {
    // The dialog's own controls in focus-chain order, once each.
    std::vector<QWidget*> order;
    QWidget* w = dialog->nextInFocusChain();
    // The focus chain is a ring, so the walk ends on coming back to the dialog; the guard ends it
    // after 500 steps if it never does.
    for (int guard = 0; w != dialog && guard < 500; ++guard, w = w->nextInFocusChain()) {
      if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(dialog)) continue;
      QWidget* control = ControlOf(dialog, w);
      // Several focusable parts can map to one control. It keeps the place where the chain first
      // reached it, and later visits are dropped.
      if (control == nullptr || (!order.empty() && order.back() == control)) continue;
      if (std::find(order.begin(), order.end(), control) == order.end()) order.push_back(control);
    }
    // Rows top to bottom, and left to right within a row (controls whose
    // tops are less than half a line apart share a row).
    const int tolerance = dialog->fontMetrics().height() / 2;
    for (size_t i = 1; i < order.size(); ++i) {
      // Every entry is a direct child of the dialog, so both rectangles are in the same
      // coordinates.
      const QRect a = order[i - 1]->geometry();
      const QRect b = order[i]->geometry();
      // With a font height of 16 the tolerance is 8: tops 100 and 106 share a row and must go left
      // to right, while tops 100 and 109 are two rows and must go downwards.
      const bool same_row = std::abs(a.top() - b.top()) <= tolerance;
      EXPECT_TRUE(same_row ? b.left() > a.left() : b.top() > a.top())
          << name << ": " << order[i - 1]->objectName().toStdString() << " before "
          << order[i]->objectName().toStdString();
    }
  });
}

TEST_F(AccessibilityTest, ListKeysChangeAndDeleteTheSelectedReminder) {
  ReminderListDialog list(context_);
  list.show();
  auto* tree = Control<QTreeWidget>(&list, ReminderListDialog::kListId);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  tree->setCurrentItem(tree->topLevelItem(0));
  tree->setFocus();
  // Queued before the key press, because the edit dialog opened by F2 has already been run by the
  // time keyClick returns.
  host_.steps.push_back([](QDialog* edit) {
    EXPECT_EQ(Control<QLineEdit>(edit, ReminderEditDialog::kMessageId)->text(), "Bins");
    edit->reject();
  });
  QTest::keyClick(tree, Qt::Key_F2);
  EXPECT_EQ(host_.modal_runs, 1);
  QTest::keyClick(tree, Qt::Key_Delete);
  // The deletion must show both in the widget and in the rows read back through the fixture.
  EXPECT_EQ(tree->topLevelItemCount(), 0);
  EXPECT_TRUE(LiveRows().empty());
}

TEST_F(AccessibilityTest, EnterInTheCalendarChoosesTheDay) {
  // The picker gets a pointer to this date and writes the choice back: Right moves from 1 to 2
  // August, and Return accepts it, so wDay ends as 2.
  SystemTime date = At(2026, 8, 1);
  DatePickerDialog picker(&date);
  picker.show();
  auto* calendar = Control<QCalendarWidget>(&picker, DatePickerDialog::kCalendarId);
  calendar->setFocus();
  // Key events go straight to the given widget, so they are sent to the calendar's inner focus
  // widget when it has one.
  QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Right);
  QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Return);
  EXPECT_EQ(picker.result(), DatePickerDialog::kResultOk);
  EXPECT_EQ(date.wDay, 2);
}

TEST(AlarmPopupAccessibilityTest, ThePopupIsAnAlertThatSaysLineAndMessage) {
  EnsureTestApp();
  // Settings and player are declared before the popup is made, as it is given their addresses and
  // must not outlive them.
  Settings settings;
  FakeSoundPlayer sound;
  auto* popup = new AlarmPopup("Wed  Jul 5, 2000 8:00 AM", "Water the plants", &settings, &sound);
  popup->Open();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(popup);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::AlertMessage);
  // The name must carry both the alarm line and the message, whatever text joins them, while the
  // description must be the message alone.
  const QString name = a->text(QAccessible::Name);
  EXPECT_TRUE(name.contains(QStringLiteral("Water the plants"))) << name.toStdString();
  EXPECT_TRUE(name.contains(QStringLiteral("Wed  Jul 5, 2000 8:00 AM"))) << name.toStdString();
  EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Water the plants"));
  delete popup;
}

}  // namespace
}  // namespace mindwick
