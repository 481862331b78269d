/*
 * Chooses the language, installs its translators and turns the engine's words into plain strings
 * in that language. A caller passes the result of ChooseLanguage or another code to
 * InstallTranslations, which replaces the translators, sets the default locale and then rebuilds
 * the ReminderWords. The translators and the words live in one static state, because Qt and the
 * engine keep pointers into it. The Make functions look their texts up at the moment of the call,
 * so they give the language installed then and have to run again after a change.
 */
#include "ui/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "table/error_text.h"
#include "table/table_file.h"

namespace mindwick {
namespace {

// A path in Qt's resource system: the program's own catalogues are built into it, while those for
// Qt's texts are read from the Qt installation.
constexpr char kTranslationsDir[] = ":/i18n";

// QCoreApplication does not take ownership of a translator, so both are held here for as long as
// they are installed. words is held here too, since SetReminderWords is given its address.
struct Installed {
  std::unique_ptr<QTranslator> qt;
  std::unique_ptr<QTranslator> own;
  QString language;  // the shipped language installed, empty for English
  ReminderWords words;
};

// Built at the first call and kept at one address until the program ends, which the pointer passed
// to SetReminderWords relies on.
Installed& State() {
  static Installed installed;
  return installed;
}

void Uninstall(std::unique_ptr<QTranslator>* translator) {
  // Removal comes before deletion, so that no lookup can reach a translator that is gone. An empty
  // pointer passes through unchanged.
  if (*translator) QCoreApplication::removeTranslator(translator->get());
  translator->reset();
}

// The language part of a code: "de" of "de_DE.UTF-8@euro".
QString BaseLanguage(const QString& code) {
  // Encoding and modifier are cut first, then the territory after "_" or "-": "pt-BR" gives "pt"
  // and "sr@latin" gives "sr". The lower case lets "DE" match the shipped "de"; an empty code
  // stays empty.
  QString base = code.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  return base.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

// The comment is part of the lookup key: it has to be the same text the string was marked with, or
// the lookup misses the translation and gives the English source.
std::string TrStd(const char* source, const char* comment = nullptr) {
  return QCoreApplication::translate("ReminderWords", source, comment).toStdString();
}

// Every engine message in the installed language, looked up now: the
// scheduler thread describes its trouble with it, and a lookup then needs
// neither Qt nor the translation in place. Keyed by the English text,
// which ErrorText gives for every code.
std::function<std::string(int)> TranslatedErrorTexts() {
  // Copies of the returned function share this one map. Its keys are views, so the row texts have
  // to outlive it.
  auto texts = std::make_shared<std::map<std::string_view, std::string>>();
  // emplace keeps the first entry when two codes share a text, which does no harm as their
  // translation is the same.
  for (const ErrorRow& row : ErrorRows()) texts->emplace(row.text, TranslatedErrorText(row.code));
  // at throws for a text that is not among the rows, so ErrorRows has to cover whatever ErrorText
  // can return.
  return [texts](int code) { return texts->at(ErrorText(code)); };
}

}  // namespace

// The user's setting wins; the environment is asked if it is blank. The territory stays in the
// result, so "de_AT.UTF-8" gives "de_AT", which InstallTranslations needs for the locale.
QString ChooseLanguage(const std::string& setting) {
  QString code = QString::fromStdString(setting).trimmed();
  if (code.isEmpty()) {
    // The order is that of POSIX: LC_ALL overrides LC_MESSAGES, and LANG is the fallback. A
    // variable that is set but empty is passed over as if it were unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      if (value != nullptr && value[0] != '\0') {
        code = QString::fromLocal8Bit(value);
        break;
      }
    }
  }
  // The encoding goes before the comparison below, so that "C.UTF-8" is recognised as the C locale
  // and means English.
  code = code.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  if (code.isEmpty() || code == QLatin1String("C") || code == QLatin1String("POSIX")) {
    return QStringLiteral("en");
  }
  return code;
}

// Each code here needs a catalogue named "mindwick_" plus the code in the resources; without one,
// InstallTranslations falls back to English and returns false.
QStringList ShippedLanguages() {
  return {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
}

// Returns whether the language asked for is in use. "fr_CA" installs the "fr" catalogue and gives
// true; "it" is not shipped, so it gives false and leaves the program in English. English itself
// gives true even if its plural catalogue does not load.
bool InstallTranslations(const QString& language) {
  Installed& state = State();
  // The old translators go first. Left in place, they would still answer for texts the new
  // catalogue does not have, and two languages would mix.
  Uninstall(&state.own);
  Uninstall(&state.qt);
  state.language.clear();
  const QString base = BaseLanguage(language);
  bool found = base == QLatin1String("en");
  if (ShippedLanguages().contains(base)) {
    auto own = std::make_unique<QTranslator>();
    // State changes after the load has succeeded, so a catalogue that fails to load leaves
    // state.own empty and leads into the English branch below.
    if (own->load(QStringLiteral("mindwick_") + base, QString::fromLatin1(kTranslationsDir))) {
      auto qt = std::make_unique<QTranslator>();
      // Qt's own texts (standard buttons, the colour and file choosers); a
      // system without them shows those few texts in English.
      if (qt->load(QStringLiteral("qtbase_") + base,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        state.qt = std::move(qt);
      }
      // Qt asks the translator installed last first, so the program's own catalogue goes in after
      // Qt's and takes precedence over it.
      QCoreApplication::installTranslator(own.get());
      state.own = std::move(own);
      state.language = base;
      found = true;
    }
  }
  if (!state.own) {
    // English: its plural forms ("1 reminder", "2 reminders").
    auto english = std::make_unique<QTranslator>();
    // If this does not load either, no translator is installed and the source texts appear as they
    // are written in the code.
    if (english->load(QStringLiteral("mindwick_en"), QString::fromLatin1(kTranslationsDir))) {
      QCoreApplication::installTranslator(english.get());
      state.own = std::move(english);
    }
  }
  // The locale gets the full code, not the base: "de_AT" brings Austrian number and date forms
  // with the "de" texts. Whenever the texts are English the locale is that of the United States,
  // even for "en_GB".
  QLocale::setDefault(state.language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                               : QLocale(language));
  // This has to follow the installation above, because the words are looked up at once and stored
  // as strings. Assigning into the static state keeps their address the same from one language to
  // the next.
  state.words = MakeTranslatedReminderWords();
  SetReminderWords(&state.words);
  return found;
}

// Looks for the page in the installed language and falls back to the one directly under :/help/.
// With "de", "index.html" gives ":/help/de/index.html" if that exists, otherwise
// ":/help/index.html". The fallback path is returned without a check that it exists.
QString HelpPagePath(const QString& file_name) {
  const QString& language = State().language;
  if (!language.isEmpty()) {
    const QString path = QStringLiteral(":/help/%1/%2").arg(language, file_name);
    if (QFile::exists(path)) return path;
  }
  return QStringLiteral(":/help/") + file_name;
}

namespace {

std::string Std(const QString& text) { return text.toStdString(); }

// A rule in words (rules/rule_words.h): the weekday, month and day words
// of the reminder words, and a sentence pattern for each shape of rule.
RuleWords MakeTranslatedRuleWords(const ReminderWords& reminder) {
  RuleWords w;
  // These words are taken over from reminder, so they must be filled in before this function is
  // called; fields still empty there would be empty here as well.
  w.weekday_abbrevs = reminder.weekday_abbrevs;
  w.weekday_plurals = reminder.weekday_plurals;
  w.month_abbrevs = reminder.month_abbrevs;
  w.ordinals = reminder.ordinals;
  w.date = reminder.date;
  w.weekdays = reminder.weekdays;
  // The source "%1 %2" occurs again for position_weekday below. The comment tells the two apart,
  // so each can have its own word order in a translation, and editing a comment cuts the text off
  // from its translations.
  w.month_day = Std(QCoreApplication::translate(
      "ReminderWords", "%1 %2", "rule: a day of the year; %1 month, %2 ordinal day"));
  w.list = Std(QCoreApplication::translate(
      "ReminderWords", "%1, %2", "rule: one more item joined to a list; %1 the list, %2 the item"));
  // Slot 0 is the last place and slots 1 to 5 count from the start of the month, so the index is
  // the place itself, with 0 standing for the end.
  w.positions[0] = Std(QCoreApplication::translate(
      "ReminderWords", "Last", "rule: the last weekday of a month, leading the text"));
  w.positions[1] = Std(QCoreApplication::translate(
      "ReminderWords", "First", "rule: the first weekday of a month, leading the text"));
  w.positions[2] = Std(QCoreApplication::translate(
      "ReminderWords", "Second", "rule: the second weekday of a month, leading the text"));
  w.positions[3] = Std(QCoreApplication::translate(
      "ReminderWords", "Third", "rule: the third weekday of a month, leading the text"));
  w.positions[4] = Std(QCoreApplication::translate(
      "ReminderWords", "Fourth", "rule: the fourth weekday of a month, leading the text"));
  w.positions[5] = Std(QCoreApplication::translate(
      "ReminderWords", "Fifth", "rule: the fifth weekday of a month, leading the text"));
  // A yearly rule can name a place beyond the fifth, such as the 20th Monday of the year. The
  // pattern is just the ordinal, but a language may need a word or an ending around it.
  w.nth_position = Std(QCoreApplication::translate(
      "ReminderWords", "%1", "rule: a weekday's place past the fifth; %1 the ordinal"));
  w.nth_last_position = Std(QCoreApplication::translate(
      "ReminderWords", "%1 last", "rule: a place counted from the end; %1 the place"));
  w.position_weekday = Std(QCoreApplication::translate(
      "ReminderWords", "%1 %2", "rule: %1 the place (Last), %2 the weekday (Fri)"));
  w.weekday = Std(QCoreApplication::translate("ReminderWords", "weekday",
                                              "rule: any of Monday to Friday, after a place"));
  w.last_day = Std(
      QCoreApplication::translate("ReminderWords", "last day", "rule: the last day of the month"));
  w.nth_last_day = Std(QCoreApplication::translate(
      "ReminderWords", "%1 last day", "rule: a day counted from the month's end; %1 ordinal"));
  w.daily = Std(QCoreApplication::translate("ReminderWords", "Daily", "rule"));
  // The number comes in as %1 and not as Qt's %n, so no plural form is chosen. The pattern is
  // worded for 2 and up, and an interval of one day has daily instead.
  w.every_n_days = Std(QCoreApplication::translate("ReminderWords", "Every %1 days",
                                                   "rule; %1 the number, 2 and up"));
  w.every_n_weeks = Std(QCoreApplication::translate("ReminderWords", "Every %1 weeks on %2",
                                                    "rule; %1 the number, %2 the weekdays"));
  w.monthly = Std(QCoreApplication::translate("ReminderWords", "Every month on the %1",
                                              "rule; %1 the days of the month"));
  w.every_n_months =
      Std(QCoreApplication::translate("ReminderWords", "Every %1 months on the %2",
                                      "rule; %1 the number, %2 the days of the month"));
  w.monthly_weekday = Std(QCoreApplication::translate("ReminderWords", "%1 of the month",
                                                      "rule; %1 the weekdays with their places"));
  // Three values are offered and English uses two: "%1 of every %2 month" reads "2nd". A language
  // that says "every 2 months" takes %3 and leaves %2 out.
  w.every_n_months_weekday =
      Std(QCoreApplication::translate("ReminderWords", "%1 of every %2 month",
                                      "rule; %1 the weekdays with their places, %2 the number as "
                                      "an ordinal, %3 the plain number"));
  w.yearly = Std(QCoreApplication::translate("ReminderWords", "Every year on %1",
                                             "rule; %1 the days of the year"));
  w.every_n_years = Std(QCoreApplication::translate(
      "ReminderWords", "Every %1 years on %2", "rule; %1 the number, %2 the days of the year"));
  w.yearly_weekday = Std(QCoreApplication::translate(
      "ReminderWords", "%1 of %2", "rule; %1 the weekdays with their places, %2 the months"));
  w.every_n_years_weekday = Std(QCoreApplication::translate(
      "ReminderWords", "%1 of %2, every %3 years",
      "rule; %1 the weekdays with their places, %2 the months, %3 the number"));
  w.in_months = Std(QCoreApplication::translate("ReminderWords", "%1 in %2",
                                                "rule; %1 the rule, %2 the months it keeps to"));
  // A count of one has its own sentence, once, as "1 times" would be wrong and the pattern has no
  // singular.
  w.times = Std(QCoreApplication::translate("ReminderWords", "%1, %2 times",
                                            "rule; %1 the rule, %2 the count, 2 and up"));
  w.once = Std(QCoreApplication::translate("ReminderWords", "%1, once",
                                           "rule; %1 the rule, which comes up once"));
  w.until = Std(QCoreApplication::translate("ReminderWords", "%1 until %2",
                                            "rule; %1 the rule, %2 its last day, a date"));
  w.more = Std(QCoreApplication::translate("ReminderWords", "%1, and more",
                                           "rule; %1 the rule, which has further parts"));
  return w;
}

}  // namespace

// Collects the reminder words as plain strings, so using them later needs no Qt lookup. The tables
// below mark the English texts for the translation tools, and the loops after them do the
// translating.
ReminderWords MakeTranslatedReminderWords() {
  // QT_TRANSLATE_NOOP3 expands to a pair of source text and comment, hence the second dimension of
  // 2. The rows run from Sunday at 0, and kPlurals has to keep the same order because one loop
  // reads both.
  static const char* const kWeekdays[7][2] = {
      QT_TRANSLATE_NOOP3("ReminderWords", "Sun", "weekday"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Mon", "weekday"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Tue", "weekday"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Wed", "weekday"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Thu", "weekday"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Fri", "weekday"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Sat", "weekday"),
  };
  static const char* const kPlurals[7] = {
      QT_TRANSLATE_NOOP("ReminderWords", "Sundays"),
      QT_TRANSLATE_NOOP("ReminderWords", "Mondays"),
      QT_TRANSLATE_NOOP("ReminderWords", "Tuesdays"),
      QT_TRANSLATE_NOOP("ReminderWords", "Wednesdays"),
      QT_TRANSLATE_NOOP("ReminderWords", "Thursdays"),
      QT_TRANSLATE_NOOP("ReminderWords", "Fridays"),
      QT_TRANSLATE_NOOP("ReminderWords", "Saturdays"),
  };
  static const char* const kMonths[12][2] = {
      QT_TRANSLATE_NOOP3("ReminderWords", "Jan", "month"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Feb", "month"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Mar", "month"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Apr", "month"),
      QT_TRANSLATE_NOOP3("ReminderWords", "May", "month"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Jun", "month"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Jul", "month"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Aug", "month"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Sep", "month"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Oct", "month"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Nov", "month"),
      QT_TRANSLATE_NOOP3("ReminderWords", "Dec", "month"),
  };
  // The ordinal of each day by itself, as languages differ in which days
  // share an ending (English 1st/21st/31st, French only 1er).
  static const char* const kOrdinals[32][2] = {
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "any other day"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1st", "day 1"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1nd", "day 2"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1rd", "day 3"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 4"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 5"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 6"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 7"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 8"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 9"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 10"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 11"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 12"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 13"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 14"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 15"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 16"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 17"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 18"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 19"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 20"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1st", "day 21"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1nd", "day 22"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1rd", "day 23"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 24"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 25"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 26"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 27"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 28"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 29"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1th", "day 30"),
      QT_TRANSLATE_NOOP3("ReminderWords", "%1st", "day 31"),
  };
  ReminderWords words;
  for (int i = 0; i < 7; ++i) {
    words.weekday_abbrevs[i] = TrStd(kWeekdays[i][0], kWeekdays[i][1]);
    words.weekday_plurals[i] = TrStd(kPlurals[i]);
  }
  // Months are stored under their calendar number: i = 0 puts "Jan" in slot 1 and i = 11 puts
  // "Dec" in slot 12. Slot 0 is not filled in here.
  for (int i = 0; i < 12; ++i) words.month_abbrevs[i + 1] = TrStd(kMonths[i][0], kMonths[i][1]);
  // The index is the day of the month: slot 21 holds "%1st" and gives 21st, slot 11 holds "%1th"
  // and gives 11th. Slot 0 is the pattern for numbers without a slot of their own. The day in the
  // comment keeps the many equal "%1th" sources apart.
  for (int i = 0; i < 32; ++i) words.ordinals[i] = TrStd(kOrdinals[i][0], kOrdinals[i][1]);
  // TrStd gets its text as a variable, which the translation tools cannot follow; the macro around
  // the literal is what puts it in the catalogue.
  words.every_day = TrStd(QT_TRANSLATE_NOOP("ReminderWords", "Everyday"));
  words.weekdays = TrStd(QT_TRANSLATE_NOOP("ReminderWords", "Weekdays"));
  words.am = TrStd(QT_TRANSLATE_NOOP("ReminderWords", "AM"));
  words.pm = TrStd(QT_TRANSLATE_NOOP("ReminderWords", "PM"));
  words.day_of_month = QCoreApplication::translate("ReminderWords", "Every %1",
                                                   "day of the month; %1 is the ordinal day")
                           .toStdString();
  words.date = QCoreApplication::translate("ReminderWords", "%1 %2, %3",
                                           "date: %1 month, %2 ordinal day, %3 year")
                   .toStdString();
  // A language with a 24-hour clock can use %4 or %5 and drop %3. At half past nine in the morning
  // %1 is 9, %4 is 9 and %5 is 09; at three in the afternoon %1 is 3 and both others are 15.
  words.time = QCoreApplication::translate("ReminderWords", "%1:%2 %3",
                                           "time: %1 hour 1-12, %2 minutes, %3 AM/PM, %4 hour "
                                           "0-23, %5 hour 00-23")
                   .toStdString();
  words.alarm_line = QCoreApplication::translate("ReminderWords", "%1  %2 %3, %4 %5",
                                                 "alarm line: %1 weekday, %2 month, %3 day, %4 "
                                                 "year, %5 time of day")
                         .toStdString();
  words.missed_line = QCoreApplication::translate("ReminderWords", "Missed: %1",
                                                  "alarm line of a missed alarm; %1 the alarm line")
                          .toStdString();
  words.snoozed_line =
      QCoreApplication::translate("ReminderWords", "(snoozed) %1",
                                  "alarm line of a snoozed alarm; %1 the alarm line")
          .toStdString();
  // The warnings are split by time left: one minute, 2 or more minutes, one hour, 2 to 23 hours,
  // and a day or more. The single minute and hour have their own sentences because these patterns
  // carry no plural forms.
  words.in_one_minute =
      QCoreApplication::translate("ReminderWords", "In 1 minute: %1",
                                  "warning ahead; %1 the alarm line of the coming alarm")
          .toStdString();
  words.in_minutes = QCoreApplication::translate(
                         "ReminderWords", "In %1 minutes: %2",
                         "warning ahead; %1 minutes left (2 or more), %2 the coming alarm line")
                         .toStdString();
  words.in_one_hour =
      QCoreApplication::translate("ReminderWords", "In 1 hour: %1",
                                  "warning ahead; %1 the alarm line of the coming alarm")
          .toStdString();
  words.in_hours = QCoreApplication::translate(
                       "ReminderWords", "In %1 hours: %2",
                       "warning ahead; %1 hours left (2 to 23), %2 the coming alarm line")
                       .toStdString();
  words.due_on =
      QCoreApplication::translate("ReminderWords", "Due %1",
                                  "warning ahead, a day or more before; %1 the coming alarm line")
          .toStdString();
  words.cannot_read = QCoreApplication::translate("ReminderWords", "Mindwick cannot read %1: %2",
                                                  "tray tooltip; %1 the file name, %2 why")
                          .toStdString();
  words.cannot_write = QCoreApplication::translate("ReminderWords", "Mindwick cannot write %1: %2",
                                                   "tray tooltip; %1 the file name, %2 why")
                           .toStdString();
  words.no_reminder_rows = TrStd(QT_TRANSLATE_NOOP("ReminderWords", "it holds no reminder rows"));
  // This is a reason that goes into %2 of cannot_read. It takes the file name once more for the
  // command it quotes.
  words.damaged =
      QCoreApplication::translate("ReminderWords",
                                  "the file is damaged; mindwick-table info %1 says what is wrong",
                                  "tray tooltip's why; %1 the file name")
          .toStdString();
  words.not_snooze_table = TrStd(QT_TRANSLATE_NOOP("ReminderWords", "it is no snooze table"));
  // A snapshot of the messages in the present language; it does not follow a later change until
  // the words are made again.
  words.table_error = TranslatedErrorTexts();
  // This comes last because the rule words copy the weekday, month, ordinal and date words set
  // above.
  words.rule = MakeTranslatedRuleWords(words);
  return words;
}

// Collects what an import says about calendar events it leaves out. kEveryN and kEveryOne list the
// same seven units from seconds to years, and the index has to mean the same unit in both, as one
// loop fills both arrays.
ImportWords MakeTranslatedImportWords() {
  static const char* const kEveryN[7] = {
      QT_TRANSLATE_NOOP("ImportWords", "every %1 seconds"),
      QT_TRANSLATE_NOOP("ImportWords", "every %1 minutes"),
      QT_TRANSLATE_NOOP("ImportWords", "every %1 hours"),
      QT_TRANSLATE_NOOP("ImportWords", "every %1 days"),
      QT_TRANSLATE_NOOP("ImportWords", "every %1 weeks"),
      QT_TRANSLATE_NOOP("ImportWords", "every %1 months"),
      QT_TRANSLATE_NOOP("ImportWords", "every %1 years"),
  };
  static const char* const kEveryOne[7] = {
      QT_TRANSLATE_NOOP("ImportWords", "every second"),
      QT_TRANSLATE_NOOP("ImportWords", "every minute"),
      QT_TRANSLATE_NOOP("ImportWords", "every hour"),
      QT_TRANSLATE_NOOP("ImportWords", "every day"),
      QT_TRANSLATE_NOOP("ImportWords", "every week"),
      QT_TRANSLATE_NOOP("ImportWords", "every month"),
      QT_TRANSLATE_NOOP("ImportWords", "every year"),
  };
  // For texts marked without a comment. The lookup passes none, so a text marked with one would
  // not be found through it.
  const auto in_language = [](const char* text) {
    return QCoreApplication::translate("ImportWords", text).toStdString();
  };
  ImportWords words;
  for (int i = 0; i < 7; ++i) {
    words.every_n[i] = in_language(kEveryN[i]);
    words.every_one[i] = in_language(kEveryOne[i]);
  }
  // Frames a skipped event: the quoted name, then the reason. The reasons below are lower-case
  // clauses without a full stop, so that they can follow the colon.
  words.skipped = QCoreApplication::translate("ImportWords", "%1: %2",
                                              "a skipped event; %1 its quoted name, %2 why")
                      .toStdString();
  words.not_recurrence =
      QCoreApplication::translate("ImportWords", "%1 is not a Mindwick recurrence",
                                  "%1 the calendar's rule")
          .toStdString();
  words.unknown_zone = QCoreApplication::translate("ImportWords", "its time zone %1 is unknown",
                                                   "%1 the zone's name")
                           .toStdString();
  words.not_valid = QCoreApplication::translate("ImportWords", "it is no valid reminder: %1",
                                                "%1 the rule it breaks")
                        .toStdString();
  // The pattern is translated but the detail put into %1 stays English, so a translation should
  // let it stand as a quotation.
  words.rule_not_kept = QCoreApplication::translate("ImportWords", "its rule cannot be kept: %1",
                                                    "%1 what is wrong with the rule, in English")
                            .toStdString();
  // The limit of 14 is written into the source text and into each translation of it; if the limit
  // changes, they have to change with it.
  words.too_many_except = in_language(QT_TRANSLATE_NOOP(
      "ImportWords",
      "it skips more days to come (EXDATE) than Mindwick keeps (14), so it would fire on some"));
  words.series_over = in_language(
      QT_TRANSLATE_NOOP("ImportWords", "its last occurrence is past, so it would never come up"));
  words.zone_not_iana =
      QCoreApplication::translate("ImportWords",
                                  "its time zone %1 has no IANA name, and its local time moves "
                                  "through the year, so it cannot be followed",
                                  "%1 the zone's name")
          .toStdString();
  words.old_table = in_language(QT_TRANSLATE_NOOP(
      "ImportWords", "the table is of the old form, which keeps no rules, whole days or warnings"));
  words.no_start = in_language(QT_TRANSLATE_NOOP("ImportWords", "it has no start"));
  words.start_not_date_time =
      in_language(QT_TRANSLATE_NOOP("ImportWords", "its start is not a date and time"));
  words.cannot_move =
      in_language(QT_TRANSLATE_NOOP("ImportWords", "its start cannot be moved into local time"));
  words.year_outside =
      in_language(QT_TRANSLATE_NOOP("ImportWords", "its year is outside 1 to 9999"));
  words.changes_occurrence = in_language(QT_TRANSLATE_NOOP(
      "ImportWords", "it changes one occurrence of a recurring event (RECURRENCE-ID)"));
  words.has_rdate = in_language(
      QT_TRANSLATE_NOOP("ImportWords", "it has extra dates (RDATE), which Mindwick cannot keep"));
  words.several_rules = in_language(
      QT_TRANSLATE_NOOP("ImportWords", "several recurrence rules are not a Mindwick recurrence"));
  words.has_exrule = in_language(QT_TRANSLATE_NOOP(
      "ImportWords", "its recurrence has exceptions (EXRULE), which Mindwick cannot keep"));
  words.cancelled = in_language(QT_TRANSLATE_NOOP("ImportWords", "it is cancelled"));
  words.no_summary = in_language(QT_TRANSLATE_NOOP("ImportWords", "it has no summary"));
  words.imported_before = in_language(QT_TRANSLATE_NOOP("ImportWords", "it was imported before"));
  words.in_table = in_language(QT_TRANSLATE_NOOP("ImportWords", "it is in the table already"));
  words.in_past =
      in_language(QT_TRANSLATE_NOOP("ImportWords", "its day is past, so it would never come up"));
  words.damaged = QCoreApplication::translate("ImportWords", "it is damaged: %1",
                                              "%1 the calendar library's message, in English")
                      .toStdString();
  words.not_reminder_table = in_language(QT_TRANSLATE_NOOP("ImportWords", "not a reminder table"));
  // Unlike the snapshot in the reminder words, this is the function itself: each call looks the
  // text up in the translators installed at that moment, so it needs them in place.
  words.table_error = TranslatedErrorText;
  return words;
}

// The English text of the code is the lookup key, in a context of its own. Where no translation is
// found Qt returns the key, so the message is then in English and not empty.
std::string TranslatedErrorText(int code) {
  return QCoreApplication::translate(kErrorTextContext, ErrorText(code)).toStdString();
}

}  // namespace mindwick
