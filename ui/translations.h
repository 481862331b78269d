// Translations: the program's texts in the user's language. The language
// is the `Language` setting when it names one, else the desktop's locale
// (LC_ALL, LC_MESSAGES, LANG in that order). Installing a language loads
// Qt's own translations of its standard buttons and choosers, Mindwick's
// translation (built from res/translations/*.ts and compiled in), makes the
// language the default locale (the calendar's month and day names), and
// publishes the reminder words of that language to the reminders layer.
// English is the source language: its file holds only the plural forms of
// the texts with a count, and English works even without it.
// UI thread only; call before the scheduler thread starts.
#ifndef MINDWICK_UI_TRANSLATIONS_H_
#define MINDWICK_UI_TRANSLATIONS_H_

#include <QString>
#include <QStringList>
#include <string>

#include "calendar/import_words.h"
#include "reminders/reminder_text.h"

namespace mindwick {

// The language code to use ("de", "fr_CA", "en"): the setting when it is
// not empty, else the locale variables of the environment; "C", "POSIX" and
// nothing at all mean English.
QString ChooseLanguage(const std::string& setting);

// Installs the language, replacing one installed before. Returns false (and
// leaves English) when Mindwick has no translation for it.
bool InstallTranslations(const QString& language);

// The languages with a translation, besides English: {"de", "es", "fr"}.
QStringList ShippedLanguages();

// The reminder words through the installed translation.
ReminderWords MakeTranslatedReminderWords();

// The calendar import's skip notes through the installed translation.
ImportWords MakeTranslatedImportWords();

// The table engine's fixed message of the error code in the installed
// language (the table itself and mindwick-table answer in English).
std::string TranslatedErrorText(int code);

// The help page's resource path for the help context's file name
// ("list.html") in the installed language, or the English page.
QString HelpPagePath(const QString& file_name);

}  // namespace mindwick

#endif  // MINDWICK_UI_TRANSLATIONS_H_
