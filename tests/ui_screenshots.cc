// Writes a picture of each editing dialog, filled with a few sample
// reminders, for the README: mindwick_ui_screenshots <output directory>.
// Runs on any Qt platform (offscreen included); the pictures are the
// dialogs' client areas as they paint themselves.
#include <unistd.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>

#include "app/app_info.h"
#include "reminders/reminder_row.h"
#include "table/table_file.h"
#include "ui/date_picker_dialog.h"
#include "ui/dialog_units.h"
#include "ui/options_dialog.h"
#include "ui/reminder_edit_dialog.h"
#include "ui/reminder_list_dialog.h"

namespace mindwick {
namespace {

ReminderRow Row(int frequency, const char* message, int day, int month, int year, int hour,
                int minute, int day_number = 0, int last_day_done = 0) {
  ReminderRow row;
  row.frequency = static_cast<int8_t>(frequency);
  row.SetMessage(message);
  row.day = static_cast<int8_t>(day);
  row.month = static_cast<int8_t>(month);
  row.year = static_cast<int16_t>(year);
  row.hour = static_cast<int8_t>(hour);
  row.minute = static_cast<int8_t>(minute);
  row.day_number = static_cast<int8_t>(day_number);
  row.last_day_done = static_cast<int8_t>(last_day_done);
  return row;
}

bool Save(QWidget* dialog, const QDir& out, const char* name) {
  dialog->show();
  QApplication::processEvents();
  QString file = out.filePath(QString::fromLatin1(name));
  bool ok = dialog->grab().save(file);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.toStdString().c_str());
  return ok;
}

int Run(const QDir& out) {
  auto dir =
      std::filesystem::temp_directory_path() / ("mindwick_shots_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "mindwick.db").string();
  {
    TableFile maker;
    maker.Create(path, ReminderColumns());
    TableFile table(path);
    uint8_t data[kReminderRowSize];
    for (const ReminderRow& row : {
             Row(SpecificDate, "Dentist at 3, bring the forms", 14, 3, 2027, 14, 0),
             Row(SpecificDate, "Send the tax return", 31, 1, 2026, 9, 0, 0, 31),
             Row(DayOfMonth, "Pay the rent", 1, 0, 0, 8, 30, 1),
             Row(DayOfWeek, "Put the bins out", 34, 0, 0, 19, 0, 2),
             Row(EveryWeekday, "Stand-up meeting", 41, 0, 0, 9, 15),
             Row(EveryDay, "Water the plants", 40, 0, 0, 7, 45),
         }) {
      EncodeRow(row, data);
      table.Append(data);
    }
  }
  Settings settings;
  settings.SleepInterval = 90;
  settings.PlaySoundFile = 1;
  settings.SoundFile = "/usr/share/sounds/freedesktop/stereo/alarm-clock-elapsed.oga";
  DialogContext context;
  context.settings = &settings;
  context.table_path = path;

  bool ok = true;
  {
    ReminderListDialog list(context);
    auto* tree = FindControlAs<QTreeWidget>(&list, ReminderListDialog::kListId);
    tree->topLevelItem(3)->setSelected(true);
    ok &= Save(&list, out, "list-dialog.png");

    int changed = 0;
    ReminderEditDialog edit(list.Table(), 3, &changed, context);
    ok &= Save(&edit, out, "edit-dialog.png");

    SystemTime date{};
    date.wYear = 2027;
    date.wMonth = 3;
    date.wDay = 14;
    DatePickerDialog picker(&date);
    ok &= Save(&picker, out, "date-picker.png");

    int years = 0;
    OptionsDialog options(list.Table(), &years, context);
    ok &= Save(&options, out, "options-dialog.png");
  }
  std::filesystem::remove_all(dir);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace mindwick

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  mindwick::InitAppResources();
  QApplication::setWindowIcon(mindwick::LoadAppIcon(mindwick::kIconNormal));
  if (argc != 2) {
    std::fprintf(stderr, "usage: mindwick_ui_screenshots <output directory>\n");
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) return 1;
  return mindwick::Run(out);
}
