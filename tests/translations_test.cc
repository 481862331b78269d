// Every dialog in every language: each control's text fits its rectangle,
// every text asked of the translation is translated, and no control shows
// the English text where the language has its own.
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/about_dialog.h"
#include "app/alarm_popup.h"
#include "app/away_window.h"
#include "app/calendar_menu.h"
#include "app/exit_confirm_dialog.h"
#include "app/tray_window.h"
#include "calendar/calendar_import.h"
#include "reminders/snooze_store.h"
#include "reminders/table_trouble.h"
#include "table/error_text.h"
#include "tests/every_dialog.h"
#include "tests/qt_test_app.h"
#include "tests/ui_test_support.h"
#include "ui/date_picker_dialog.h"
#include "ui/editing_text.h"
#include "ui/options_dialog.h"
#include "ui/reminder_edit_dialog.h"
#include "ui/reminder_list_dialog.h"
#include "ui/table_failure.h"
#include "ui/text_fit.h"
#include "ui/translations.h"

namespace mindwick {
namespace {

// Installed in front of the real translations: notes every text of ours
// the program asks for and whether the language's own file has it.
class RecordingTranslator : public QTranslator {
 public:
  explicit RecordingTranslator(const QString& language) {
    loaded = own_.load(QStringLiteral("mindwick_") + language, QStringLiteral(":/i18n"));
  }
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    const QString ctx = QString::fromLatin1(context);
    if (ctx.startsWith(QLatin1String("mindwick::")) || ctx == QLatin1String("ReminderWords") ||
        ctx == QLatin1String("ImportWords")) {
      const QString found = own_.translate(context, source, disambiguation, n);
      if (found.isEmpty()) {
        missing.insert(ctx + QStringLiteral(": ") + QString::fromUtf8(source));
      } else {
        translated.insert(found);
      }
    }
    return QString();  // the real translators answer
  }
  bool isEmpty() const override { return false; }

  bool loaded = false;
  mutable std::set<QString> missing;
  mutable std::set<QString> translated;

 private:
  QTranslator own_;
};

// The texts a control shows or tells a screen reader, in a fixed order.
QStringList TextsOf(const QWidget* w) {
  QStringList texts{w->accessibleName(), w->accessibleDescription(), w->toolTip()};
  if (w->isWindow()) texts << w->windowTitle();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texts << b->text();
  if (const auto* l = qobject_cast<const QLabel*>(w)) texts << l->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) texts << g->title();
  if (const auto* c = qobject_cast<const QComboBox*>(w)) {
    for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
  }
  if (const auto* t = qobject_cast<const QTreeWidget*>(w)) {
    for (int col = 0; col < t->columnCount(); ++col) texts << t->headerItem()->text(col);
    // The reminders' own messages (column 0) are the user's words.
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
      texts << t->topLevelItem(i)->text(1) << t->topLevelItem(i)->text(2);
    }
  }
  return texts;
}

struct Snapshot {
  std::vector<QStringList> texts;  // per widget, in findChildren order
  std::vector<QString> names;
};

class TranslationsTest : public ReminderTableFixture {
 protected:
  void SetUp() override {
    ReminderTableFixture::SetUp();
    EnsureTestApp();
    CreateTable({
        MakeRow(SpecificDate, "Dentist", 14, 3, 2027, 14, 0),
        MakeRow(DayOfMonth, "Rent", 1, 0, 0, 8, 30, 1),
        MakeRow(DayOfMonth, "Bills", 23, 0, 0, 8, 30, 23),
        MakeRow(DayOfWeek, "Bins", 34, 0, 0, 19, 0, 2),
        MakeRow(EveryWeekday, "Stand-up", 41, 0, 0, 9, 15),
        MakeRow(EveryDay, "Plants", 40, 0, 0, 7, 45),
    });
    settings_.SleepInterval = 90;
  }
  void TearDown() override {
    InstallTranslations(QStringLiteral("en"));
    ReminderTableFixture::TearDown();
  }

  // Builds every dialog in the installed language and hands each, shown,
  // to check.
  void ForEachDialog(const DialogCheck& check) {
    mindwick::ForEachDialog(context_, /*with_new_form=*/true, check);
    FakeSoundPlayer sound;
    AwayWindow away({}, &settings_, &sound);
    away.show();
    check("away", &away);
  }

  // The texts of the message boxes, the tray's tooltip and the alarm lines
  // in the installed language, in a fixed order.
  QStringList Messages() {
    QStringList texts;
    TableFile table(path_);
    for (const char* what : {kSaveFailedText, kDeleteFailedText, kCompactFailedText,
                             kIncrementFailedText, kIncrementPartialText}) {
      texts << TableFailureText(what, table);
    }
    // A table that failed to open: its engine text is shown translated.
    TableFile missing((dir_ / "missing.db").string());
    texts << TableUnreadableText(path_, missing);
    TableTrouble trouble;
    trouble.kind = TableTrouble::kCannotRead;
    trouble.not_reminders = true;
    texts << QString::fromStdString(DescribeTrouble(trouble, path_));
    trouble.kind = TableTrouble::kCannotWrite;
    texts << QString::fromStdString(DescribeTrouble(trouble, path_));
    const ReminderRow row = MakeRow(EveryDay, "x", 40, 0, 0, 21, 5);
    texts << QString::fromStdString(FormatMissedLine(row, At(2026, 12, 13, 21, 5)))
          << QString::fromStdString(MarkSnoozed("x"));

    TableBusyFlag busy(path_);
    CalendarMenu menu(&busy, path_, &clock_);
    const QString exported = QString::fromStdString((dir_ / "out.ics").string());
    menu.choose_file = [&](bool) { return exported; };
    menu.show_result = [&](const QString& title, const QString& text, const QString&) {
      texts << title << text;
    };
    menu.Export();
    // The same reminders again: none is added twice, each is listed skipped.
    menu.Import();

    context_.ini_path = (dir_ / "missing" / "mindwick.ini").string();
    int years = 0;
    OptionsDialog options(nullptr, &years, context_);
    host_.messages.clear();
    options.accept();
    for (const auto& message : host_.messages) texts << message.text;
    context_.ini_path.clear();
    return texts;
  }

  std::map<std::string, Snapshot> Snap() {
    std::map<std::string, Snapshot> snaps;
    ForEachDialog([&](const char* name, QWidget* dialog) {
      Snapshot& s = snaps[name];
      s.texts.push_back(TextsOf(dialog));
      s.names.push_back(QStringLiteral("window"));
      for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // The calendar's own parts and the standard buttons are Qt's,
        // named by the locale and Qt's own translation.
        bool qts_own = qobject_cast<QDialogButtonBox*>(w->parentWidget()) != nullptr;
        for (QWidget* up = w->parentWidget(); up != nullptr && up != dialog;
             up = up->parentWidget()) {
          if (qobject_cast<QCalendarWidget*>(up) != nullptr) qts_own = true;
        }
        s.texts.push_back(qts_own ? QStringList() : TextsOf(w));
        s.names.push_back(w->objectName() + QStringLiteral(" ") +
                          QString::fromLatin1(w->metaObject()->className()));
      }
    });
    return snaps;
  }
};

TEST_F(TranslationsTest, EveryTextFitsItsControlInEveryLanguage) {
  for (const QString& language : QStringList{QStringLiteral("en")} + ShippedLanguages()) {
    ASSERT_TRUE(InstallTranslations(language)) << language.toStdString();
    ForEachDialog([&](const char* name, QWidget* dialog) {
      const QRect inside(QPoint(0, 0), dialog->size());
      for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue;
        const QSize need = NeededSize(w);
        const std::string where = language.toStdString() + " " + name + " " +
                                  w->objectName().toStdString() + " " +
                                  TextsOf(w).join(QLatin1Char('|')).toStdString();
        EXPECT_LE(need.width(), w->width()) << where;
        EXPECT_LE(need.height(), w->height()) << where;
        EXPECT_TRUE(inside.contains(w->geometry())) << where;
      }
    });
  }
}

// The accelerator of a text ("O&ptions": p), lower case; none when the
// text has no single "&".
std::optional<QChar> AcceleratorOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return std::nullopt;
}

// Fails for every accelerator that two texts of one window or menu share:
// Alt and the letter would only move between them.
void ExpectUniqueAccelerators(const std::string& where, const QStringList& texts) {
  std::map<QChar, QString> seen;
  for (const QString& text : texts) {
    const std::optional<QChar> key = AcceleratorOf(text);
    if (!key) continue;
    auto [it, fresh] = seen.emplace(*key, text);
    EXPECT_TRUE(fresh) << where << ": \"" << text.toStdString() << "\" and \""
                       << it->second.toStdString() << "\" share Alt+"
                       << QString(*key).toStdString();
  }
}

TEST_F(TranslationsTest, EveryDialogAndMenuHasUniqueAcceleratorsInEveryLanguage) {
  for (const QString& language : QStringList{QStringLiteral("en")} + ShippedLanguages()) {
    ASSERT_TRUE(InstallTranslations(language)) << language.toStdString();
    const std::string lang = language.toStdString();
    ForEachDialog([&](const char* name, QWidget* dialog) {
      QStringList texts;
      for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
      }
      ExpectUniqueAccelerators(lang + " " + name, texts);
    });
    // The menus: the tray's and the popup's snooze menu.
    Settings settings;
    FakeSoundPlayer sound;
    TableBusyFlag flag(path_);
    SchedulerBlock block;
    TrayWindow::Services services;
    services.settings = &settings;
    services.busy_flag = &flag;
    services.block = &block;
    services.sound = &sound;
    services.table_path = path_;
    services.clock = &clock_;
    services.start_scheduler = false;
    TrayWindow tray(services);
    tray.Init();
    QStringList tray_texts;
    for (QAction* action : tray.TrayMenu()->actions()) tray_texts << action->text();
    ExpectUniqueAccelerators(lang + " tray menu", tray_texts);
    AlarmPopup popup("line", "message", &settings, &sound);
    QStringList snooze_texts;
    for (QAction* action : popup.SnoozeMenu()->actions()) snooze_texts << action->text();
    ExpectUniqueAccelerators(lang + " snooze menu", snooze_texts);
  }
}

// The snooze keys are the translated texts' accelerators: in German, S is
// "1 Stunde", not 15 minutes.
TEST_F(TranslationsTest, SnoozeKeysFollowTheLanguage) {
  ASSERT_TRUE(InstallTranslations(QStringLiteral("de")));
  FakeSoundPlayer sound;
  QPointer<AlarmPopup> popup = new AlarmPopup("line", "message", &settings_, &sound);
  QStringList keys;
  for (QAction* action : popup->SnoozeMenu()->actions()) keys << action->shortcut().toString();
  EXPECT_EQ(keys, (QStringList{"5", "M", "S", "B"}));
  std::vector<int> snoozed;
  QObject::connect(popup, &AlarmPopup::Snoozed, [&snoozed](int s) { snoozed.push_back(s); });
  popup->SetKeyDelay(0);
  popup->Open();
  QApplication::setActiveWindow(popup);
  QTest::keyClick(popup.data(), Qt::Key_S);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(snoozed, std::vector<int>{kSnooze1Hour});
  EXPECT_TRUE(popup.isNull());
}

// The longer texts of another language leave English as it was: every
// dialog has the same size and every control the same rectangle.
TEST_F(TranslationsTest, EnglishLooksTheSameAfterAnotherLanguage) {
  const auto geometries = [this] {
    std::vector<QRect> rects;
    ForEachDialog([&](const char*, QWidget* dialog) {
      rects.push_back(dialog->rect());
      for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        rects.push_back(w->geometry());
      }
    });
    return rects;
  };
  ASSERT_TRUE(InstallTranslations(QStringLiteral("en")));
  const std::vector<QRect> before = geometries();
  ASSERT_TRUE(InstallTranslations(QStringLiteral("de")));
  const std::vector<QRect> german = geometries();
  ASSERT_TRUE(InstallTranslations(QStringLiteral("en")));
  EXPECT_EQ(geometries(), before);
  EXPECT_NE(german, before);  // German did need more room somewhere
}

TEST_F(TranslationsTest, NothingIsLeftUntranslated) {
  ASSERT_TRUE(InstallTranslations(QStringLiteral("en")));
  const std::map<std::string, Snapshot> english = Snap();
  for (const QString& language : ShippedLanguages()) {
    ASSERT_TRUE(InstallTranslations(language));
    RecordingTranslator recorder(language);
    ASSERT_TRUE(recorder.loaded) << language.toStdString();
    QCoreApplication::installTranslator(&recorder);
    // The reminder words are read through the translation too.
    MakeTranslatedReminderWords();
    const std::map<std::string, Snapshot> translated = Snap();
    QCoreApplication::removeTranslator(&recorder);
    for (const QString& text : recorder.missing) {
      ADD_FAILURE() << language.toStdString() << ": no translation of " << text.toStdString();
    }
    for (const auto& [dialog, snap] : translated) {
      const Snapshot& en = english.at(dialog);
      ASSERT_EQ(snap.texts.size(), en.texts.size()) << dialog;
      for (size_t i = 0; i < snap.texts.size(); ++i) {
        for (qsizetype k = 0; k < snap.texts[i].size() && k < en.texts[i].size(); ++k) {
          const QString& text = snap.texts[i][k];
          // The same as in English only where the translation says so
          // ("Options" in French) or where it is a name.
          if (text.trimmed().isEmpty() || text != en.texts[i][k] ||
              recorder.translated.count(text) != 0 || text.startsWith(QLatin1String("Mindwick!"))) {
            continue;
          }
          ADD_FAILURE() << language.toStdString() << " " << dialog << " "
                        << snap.names[i].toStdString() << ": \"" << text.toStdString()
                        << "\" is still English";
        }
      }
    }
  }
}

// The texts outside the dialogs: failures, the tooltip, the alarm line's
// marks, the import and export reports with their plural counts.
TEST_F(TranslationsTest, MessagesAreTranslatedWithTheirCounts) {
  ASSERT_TRUE(InstallTranslations(QStringLiteral("en")));
  const QStringList english = Messages();
  EXPECT_TRUE(english.contains(QStringLiteral("6 reminders exported to out.ics.")));
  EXPECT_TRUE(english.contains(
      QStringLiteral("Mindwick cannot read mindwick.db: it holds no reminder rows")));
  for (const QString& language : ShippedLanguages()) {
    ASSERT_TRUE(InstallTranslations(language));
    RecordingTranslator recorder(language);
    QCoreApplication::installTranslator(&recorder);
    MakeTranslatedReminderWords();
    const QStringList translated = Messages();
    QCoreApplication::removeTranslator(&recorder);
    for (const QString& text : recorder.missing) {
      ADD_FAILURE() << language.toStdString() << ": no translation of " << text.toStdString();
    }
    ASSERT_EQ(translated.size(), english.size()) << language.toStdString();
    for (qsizetype i = 0; i < english.size(); ++i) {
      // The same as in English only where the translation says so
      // ("Export" in German).
      if (recorder.translated.count(translated[i]) != 0) continue;
      EXPECT_NE(translated[i], english[i]) << language.toStdString() << ": still English";
    }
  }
  ASSERT_TRUE(InstallTranslations(QStringLiteral("de")));
  const QStringList german = Messages();
  EXPECT_TRUE(german.contains(QStringLiteral("6 Erinnerungen nach out.ics exportiert.")));
  EXPECT_EQ(german.filter(QStringLiteral("Keine Erinnerung aus out.ics hinzugefügt.")).size(), 1);
}

// The import's skip notes in the box: the whole line in the user's language,
// the event's name kept where the translation puts it.
TEST_F(TranslationsTest, ImportSkipNotesFollowTheLanguage) {
  const struct {
    const char* language;
    const char* note;
  } cases[] = {
      {"en", "\"Dentist\": it is in the table already"},
      {"de", "\"Dentist\": es steht schon in der Tabelle"},
      {"fr", "\"Dentist\" : il est déjà dans la table"},
      {"es", "\"Dentist\": ya está en la tabla"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(InstallTranslations(QString::fromLatin1(c.language)));
    EXPECT_FALSE(Messages().filter(QStringLiteral("\n") + QString::fromUtf8(c.note)).isEmpty())
        << c.language;
  }
}

TEST_F(TranslationsTest, TableErrorTextsFollowTheLanguageButNotTheTool) {
  TableFile missing((dir_ / "missing.db").string());
  ASSERT_EQ(missing.LastError(), kErrOpen);
  // What mindwick-table prints, whatever language the dialogs use.
  const std::string tool = FailureText(missing);
  const struct {
    const char* language;
    const char* text;
    const char* damaged;
  } cases[] = {
      {"en", "Open error - file could not be opened",
       "the file is damaged; mindwick-table info mindwick.db says what is wrong"},
      {"de", "Fehler beim Öffnen - Datei konnte nicht geöffnet werden",
       "die Datei ist beschädigt; mindwick-table info mindwick.db sagt, was nicht stimmt"},
      {"fr", "Erreur d'ouverture - le fichier n'a pas pu être ouvert",
       "le fichier est endommagé ; mindwick-table info mindwick.db dit ce qui ne va pas"},
      {"es", "Error al abrir - no se pudo abrir el archivo",
       "el archivo está dañado; mindwick-table info mindwick.db dice qué falla"},
  };
  // The tray's tooltip when the file opens but is no table (the OS gives no
  // reason): it says the file is damaged and what tells more, instead of the
  // engine's "Open error" alone. And why a snooze could not be stored (its
  // table is a directory here).
  TableTrouble trouble;
  trouble.kind = TableTrouble::kCannotRead;
  trouble.error = kErrOpen;
  const std::string snoozes = dir_.string();
  for (const auto& c : cases) {
    ASSERT_TRUE(InstallTranslations(QString::fromLatin1(c.language)));
    // The OS reason stays as the C library gives it.
    const QString shown = QString::fromUtf8(c.text) + QStringLiteral(": ") +
                          QString::fromLocal8Bit(std::strerror(missing.LastOsError()));
    EXPECT_EQ(TableFailureText(kSaveFailedText, missing).section(u'\n', 1), shown) << c.language;
    EXPECT_TRUE(TableUnreadableText(path_, missing).endsWith(QStringLiteral("\n") + shown))
        << c.language;
    EXPECT_EQ(FailureText(missing), tool) << c.language;
    const std::string tooltip = DescribeTrouble(trouble, path_);
    EXPECT_TRUE(tooltip.ends_with(std::string(": ") + c.damaged)) << tooltip;
    std::string reason;
    EXPECT_FALSE(AddSnooze(snoozes, Snooze{At(2026, 7, 3, 9, 15), "l", "m"}, &reason));
    // With the system's reason, which is what the user can act on.
    EXPECT_EQ(reason, std::string(c.text) + ": " + std::strerror(EISDIR)) << c.language;
  }
  EXPECT_EQ(tool.rfind("Open error - file could not be opened: ", 0), 0u) << tool;
}

// The import box's reason when the table fails, after the table's path, in
// the user's language; mindwick-table's import stays English.
TEST_F(TranslationsTest, ImportTableFailuresFollowTheLanguageButNotTheTool) {
  const std::string calendar = (dir_ / "in.ics").string();
  std::ofstream(calendar) << "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
  const std::string missing = (dir_ / "missing.db").string();
  const std::string snoozes = (dir_ / "snoozes.db").string();
  TableFile maker;
  ASSERT_EQ(maker.Create(snoozes, SnoozeColumns()), 0);
  const auto box = [&](const std::string& table) {
    TableBusyFlag busy(table);
    CalendarMenu menu(&busy, table, &clock_);
    menu.choose_file = [&](bool) { return QString::fromStdString(calendar); };
    QString shown;
    menu.show_result = [&](const QString&, const QString& text, const QString&) { shown = text; };
    menu.Import();
    return shown.section(u'\n', 1).toStdString();
  };
  const struct {
    const char* language;
    const char* missing;
    const char* foreign;
  } cases[] = {
      {"en", "Open error - file could not be opened", "not a reminder table"},
      {"de", "Fehler beim Öffnen - Datei konnte nicht geöffnet werden", "keine Erinnerungstabelle"},
      {"fr", "Erreur d'ouverture - le fichier n'a pas pu être ouvert",
       "ce n’est pas une table de rappels"},
      {"es", "Error al abrir - no se pudo abrir el archivo", "no es una tabla de avisos"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(InstallTranslations(QString::fromLatin1(c.language)));
    EXPECT_EQ(box(missing), missing + ": " + c.missing) << c.language;
    EXPECT_EQ(box(snoozes), snoozes + ": " + c.foreign) << c.language;
    EXPECT_EQ(ImportCalendarFile(missing, calendar, true).error,
              missing + ": Open error - file could not be opened")
        << c.language;
    EXPECT_EQ(ImportCalendarFile(snoozes, calendar, true).error, snoozes + ": not a reminder table")
        << c.language;
  }
}

TEST_F(TranslationsTest, LanguageComesFromTheSettingThenTheEnvironment) {
  const char* saved[3];
  const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string keep[3];
  for (int i = 0; i < 3; ++i) {
    saved[i] = std::getenv(names[i]);
    if (saved[i] != nullptr) keep[i] = saved[i];
    unsetenv(names[i]);
  }
  EXPECT_EQ(ChooseLanguage(""), QStringLiteral("en"));
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(ChooseLanguage(""), QStringLiteral("fr_FR"));
  setenv("LC_MESSAGES", "es_ES.UTF-8@euro", 1);
  EXPECT_EQ(ChooseLanguage(""), QStringLiteral("es_ES"));
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(ChooseLanguage(""), QStringLiteral("en"));
  EXPECT_EQ(ChooseLanguage(" de "), QStringLiteral("de"));
  for (int i = 0; i < 3; ++i) {
    if (saved[i] != nullptr) {
      setenv(names[i], keep[i].c_str(), 1);
    } else {
      unsetenv(names[i]);
    }
  }
  EXPECT_TRUE(InstallTranslations(QStringLiteral("de_AT")));
  EXPECT_EQ(QCoreApplication::translate("mindwick::ReminderListDialog", "&Add"),
            QStringLiteral("H&inzufügen"));
  EXPECT_EQ(FormatReminderTime(MakeRow(EveryDay, "x", 40, 0, 0, 21, 5)), "21:05");
  EXPECT_EQ(IntervalLabelText(60), QStringLiteral("1 Minute"));
  EXPECT_EQ(IntervalLabelText(120), QStringLiteral("2 Minuten"));
  EXPECT_FALSE(InstallTranslations(QStringLiteral("xx")));
  EXPECT_EQ(QCoreApplication::translate("mindwick::ReminderListDialog", "&Add"),
            QStringLiteral("&Add"));
  EXPECT_EQ(FormatReminderTime(MakeRow(EveryDay, "x", 40, 0, 0, 21, 5)), "9:05 PM");
  EXPECT_EQ(IntervalLabelText(60), QStringLiteral("1 minutes"));
}

}  // namespace
}  // namespace mindwick
