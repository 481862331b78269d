// Small text rules of the editing dialogs, kept out of the widgets so they
// can be tested alone: the date display and the options' interval label.
// Pure functions; they go through the installed translation, so they belong
// to the UI thread.
#ifndef MINDWICK_UI_EDITING_TEXT_H_
#define MINDWICK_UI_EDITING_TEXT_H_

#include <QString>
#include <string>

namespace mindwick {

// Month, day and year as the translation orders them; in English
// "%02d/%02d/%d": "07/04/2000".
QString FormatDateDisplay(int month, int day, int year);

// "15 seconds", "1 minutes", "1 min 30 sec" in English (at most 31
// characters); other languages with their own plurals.
QString IntervalLabelText(int seconds);

}  // namespace mindwick

#endif  // MINDWICK_UI_EDITING_TEXT_H_
