// Writes a picture of each editing dialog, filled with a few sample
// reminders, of the list made larger and of an alarm popup on a dark
// colour, for the README:
//   mindwick_ui_screenshots <output directory> [language]
// With a language ("de"), the dialogs speak it, the sample messages are in
// it where the tool knows them, and the files are named "list-dialog-de.png".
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

#include "app/alarm_popup.h"
#include "app/app_info.h"
#include "reminders/reminder_record.h"
#include "reminders/reminder_row.h"
#include "table/table_file.h"
#include "tests/reminder_table_fixture.h"
#include "ui/account_dialog.h"
#include "ui/date_picker_dialog.h"
#include "ui/dialog_units.h"
#include "ui/options_dialog.h"
#include "ui/reminder_edit_dialog.h"
#include "ui/reminder_list_dialog.h"
#include "ui/rule_editor_dialog.h"
#include "ui/translations.h"

namespace mindwick {
namespace {

QString g_suffix;  // "-de" with a language, else empty

bool Save(QWidget* dialog, const QDir& out, const char* name) {
  dialog->show();
  QApplication::processEvents();
  QString file_name = QString::fromLatin1(name);
  file_name.insert(file_name.lastIndexOf(QLatin1Char('.')), g_suffix);
  QString file = out.filePath(file_name);
  bool ok = dialog->grab().save(file);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.toStdString().c_str());
  return ok;
}

int Run(const QDir& out, bool german) {
  auto dir =
      std::filesystem::temp_directory_path() / ("mindwick_shots_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "mindwick.db").string();
  {
    TableFile maker;
    if (maker.Create(path, RecordColumns()) < 0) return 1;
    TableFile table(path);
    SystemTime made{};
    made.wYear = 2026;
    made.wMonth = 12;
    made.wDay = 1;
    const char* const english[8] = {"Dentist at 3, bring the forms",
                                    "Send the tax return",
                                    "Pay the rent",
                                    "Put the bins out",
                                    "Stand-up meeting",
                                    "Water the plants",
                                    "Team review",
                                    "Anna's birthday"};
    const char* const deutsch[8] = {"Zahnarzt um 3, Formulare mitbringen",
                                    "Steuererklärung abschicken",
                                    "Miete zahlen",
                                    "Mülltonnen rausstellen",
                                    "Morgenrunde im Team",
                                    "Blumen gießen",
                                    "Teamrunde",
                                    "Annas Geburtstag"};
    const char* const* text = german ? deutsch : english;
    for (const ReminderRow& row : {
             MakeRow(SpecificDate, text[0], 14, 3, 2027, 14, 0),
             MakeRow(SpecificDate, text[1], 31, 1, 2026, 9, 0, 0, 31),
             MakeRow(DayOfMonth, text[2], 1, 0, 0, 8, 30, 1),
             MakeRow(DayOfWeek, text[3], 34, 0, 0, 19, 0, 2),
             MakeRow(EveryWeekday, text[4], 41, 0, 0, 9, 15),
             MakeRow(EveryDay, text[5], 40, 0, 0, 7, 45),
         }) {
      if (AppendRecord(&table, NewRecord(row, made)) < 0) return 1;
    }
    // Two reminders that follow rules: every other Tuesday, and a
    // birthday for the whole day with a warning the day before.
    ReminderRecord review = NewRecord(MakeRow(ByRule, text[6], 16, 3, 2027, 10, 0), made);
    review.rule.rrule = "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU";
    review.rule.warnings = {15};
    ReminderRecord birthday = NewRecord(MakeRow(ByRule, text[7], 14, 3, 2027, 0, 0), made);
    birthday.rule.rrule = "FREQ=YEARLY";
    birthday.rule.all_day = true;
    birthday.rule.warnings = {1440};
    if (AppendRecord(&table, review) < 0 || AppendRecord(&table, birthday) < 0) return 1;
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
    ReminderEditDialog rule_form(list.Table(), 6, &changed, context);
    ok &= Save(&rule_form, out, "edit-dialog-rule.png");
    RuleEditorDialog rule_editor("FREQ=WEEKLY;INTERVAL=2;BYDAY=TU", {2027, 3, 16}, context);
    ok &= Save(&rule_editor, out, "rule-editor.png");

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
  {
    // The calendar server, as set up for a Nextcloud; the list says how
    // the last sync went.
    Settings account;
    account.SyncUrl = "https://cloud.example.org/remote.php/dav/";
    account.SyncUser = "ann";
    account.SyncCalendar = "Mindwick";
    DialogContext with_account = context;
    with_account.settings = &account;
    AccountDialog dialog(with_account);
    ok &= Save(&dialog, out, "account-dialog.png");
    with_account.sync_state = [german] {
      return QString::fromUtf8(german ? "Abgeglichen um 14:05" : "Synced at 2:05 PM");
    };
    ReminderListDialog list(with_account);
    ok &= Save(&list, out, "list-dialog-sync.png");
  }
  {
    // The list made larger by the user: the lines take the room.
    ReminderListDialog list(context);
    list.show();
    list.resize(list.size() + QSize(220, 140));
    ok &= Save(&list, out, "list-dialog-large.png");
  }
  {
    // A popup on a dark colour: its text turns light.
    Settings dark;
    dark.BGColor = 0x00602010;  // RGB(0x10, 0x20, 0x60), a deep blue
    AlarmPopup popup(german ? "Do  17.12.2026 09:15" : "Thu  Dec 17, 2026 9:15 AM",
                     german ? "Tabletten nehmen" : "Take the pills", &dark, nullptr);
    popup.AdvanceClock();
    ok &= Save(&popup, out, "popup-dark.png");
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
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: mindwick_ui_screenshots <output directory> [language]\n");
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) return 1;
  bool german = false;
  if (argc == 3) {
    const QString language = QString::fromLocal8Bit(argv[2]);
    if (!mindwick::InstallTranslations(language)) {
      std::fprintf(stderr, "mindwick_ui_screenshots: no translation for %s\n", argv[2]);
      return 2;
    }
    mindwick::g_suffix = QStringLiteral("-") + language;
    german = language.startsWith(QLatin1String("de"));
  }
  return mindwick::Run(out, german);
}
