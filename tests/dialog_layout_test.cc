// Every editing dialog puts its controls at their template rectangles,
// converted from dialog units with the dialog's own font, so the dialogs keep
// their shape at any font size.
#include <QFont>
#include <algorithm>

#include "tests/ui_test_support.h"
#include "ui/date_picker_dialog.h"
#include "ui/options_dialog.h"
#include "ui/reminder_edit_dialog.h"
#include "ui/reminder_list_dialog.h"
#include "ui/rule_editor_dialog.h"

namespace mindwick {
namespace {

struct Placed {
  int id, x, y, w, h;
};

void ExpectTemplate(QDialog* dialog, int width, int height, const std::vector<Placed>& controls) {
  DialogLayout layout(dialog);
  EXPECT_EQ(dialog->size(), layout.Size(width, height));
  for (const Placed& p : controls) {
    QWidget* control = FindControl(dialog, p.id);
    ASSERT_NE(control, nullptr) << "no control " << p.id;
    EXPECT_EQ(control->geometry(), layout.Rect(p.x, p.y, p.w, p.h)) << "control " << p.id;
  }
}

TEST(DialogLayoutTest, ControlsStandAtTheirTemplateRectanglesAtAnyFontSize) {
  EnsureApplication();
  QFont original = QApplication::font();
  for (int points : {8, 14}) {
    SCOPED_TRACE(points);
    QFont font = original;
    font.setPointSize(points);
    QApplication::setFont(font);
    Settings settings;
    DialogContext context;
    context.settings = &settings;
    context.table_path = "/nonexistent/mindwick.db";

    ReminderListDialog list(context);
    ExpectTemplate(&list, 247, 90,
                   {{1022, 7, 7, 234, 58},
                    {1, 41, 71, 30, 14},
                    {2, 75, 71, 30, 14},
                    {3, 109, 71, 30, 14},
                    {4, 143, 71, 30, 14},
                    {1034, 176, 71, 30, 14}});

    int changed = 0;
    ReminderEditDialog edit(nullptr, -1, &changed, context);
    // The form grew 42 units for the rule, the whole day, the warnings and
    // the repeat until seen (the buttons moved down from 142).
    ExpectTemplate(&edit, 159, 203,
                   {{1000, 10, 24, 140, 14},
                    {1010, 9, 40, 55, 11},
                    {1025, 66, 41, 70, 12},
                    {1005, 138, 41, 12, 12},
                    {1011, 9, 58, 57, 11},
                    {1014, 66, 58, 21, 12},
                    {1012, 9, 73, 54, 11},
                    {1016, 9, 89, 70, 11},
                    {1015, 9, 102, 58, 11},
                    {1042, 9, 115, 55, 11},
                    {1043, 66, 116, 70, 12},
                    {1044, 138, 116, 12, 12},
                    {1024, 61, 130, 52, 14},
                    {1045, 116, 131, 36, 11},
                    {1046, 57, 146, 93, 12},
                    {1047, 87, 161, 40, 12},
                    {1, 32, 184, 30, 14},
                    {1004, 64, 184, 30, 14},
                    {1034, 96, 184, 30, 14}});
    // The weekday box: template x, y and width; closed, it is one line high.
    QRect box = FindControl(&edit, 1013)->geometry();
    EXPECT_EQ(box.topLeft(), DialogLayout(&edit).Rect(66, 75, 33, 12).topLeft());

    // Where the date picker's calendar is too short for a sixth week row (at
    // the usual font size it is), it grows to what it needs, and the buttons
    // and the dialog's bottom move down with it; everything else stays.
    SystemTime date{};
    DatePickerDialog picker(&date);
    const DialogLayout picker_layout(&picker);
    QWidget* calendar = FindControl(&picker, 1026);
    ASSERT_NE(calendar, nullptr);
    const QRect calendar_template = picker_layout.Rect(1, 1, 121, 83);
    const QSize need = calendar->minimumSizeHint();
    const int dx = std::max(0, need.width() - calendar_template.width());
    const int dy = std::max(0, need.height() - calendar_template.height());
    EXPECT_EQ(calendar->geometry(), calendar_template.adjusted(0, 0, dx, dy));
    EXPECT_EQ(FindControl(&picker, 1)->geometry(),
              picker_layout.Rect(32, 89, 27, 14).translated(0, dy));
    EXPECT_EQ(FindControl(&picker, 2)->geometry(),
              picker_layout.Rect(63, 89, 27, 14).translated(0, dy));
    EXPECT_EQ(picker.size(), picker_layout.Size(122, 112) + QSize(dx, dy));

    int years = 0;
    OptionsDialog options(nullptr, &years, context);
    // 17 units more for the time of whole-day reminders, 17 more for the
    // calendar server.
    ExpectTemplate(&options, 175, 168,
                   {{1027, 8, 7, 7, 7},
                    {1032, 9, 33, 95, 23},
                    {1033, 108, 39, 56, 12},
                    {1028, 8, 67, 61, 11},
                    {1030, 11, 81, 144, 12},
                    {1029, 156, 81, 12, 12},
                    {1041, 8, 98, 150, 11},
                    {1048, 82, 112, 52, 14},
                    {1049, 8, 129, 80, 14},
                    {1, 41, 147, 30, 14},
                    {1017, 73, 147, 30, 14},
                    {1034, 105, 147, 30, 14}});

    RuleEditorDialog rule("", {2027, 3, 16}, context);
    ExpectTemplate(&rule, 189, 162,
                   {{1101, 50, 7, 70, 12},
                    {1103, 50, 23, 30, 12},
                    {1104, 84, 23, 50, 12},
                    {1111, 7, 40, 25, 11},
                    {1110, 157, 40, 25, 11},
                    {1120, 7, 56, 45, 11},
                    {1123, 54, 70, 50, 12},
                    {1131, 7, 102, 45, 11},
                    {1135, 54, 116, 30, 12},
                    {1, 60, 143, 30, 14},
                    {2, 94, 143, 30, 14}});
    if (points == 14) {
      EXPECT_GT(list.width(), 247 * 2);  // grows with the font
    }
  }
  QApplication::setFont(original);
}

}  // namespace
}  // namespace mindwick
