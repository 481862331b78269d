// Small text rules of the editing dialogs, kept out of the widgets so they
// can be tested alone: the date display and the options' interval label.
// Pure functions; any thread.
#ifndef MINDWICK_UI_EDITING_TEXT_H_
#define MINDWICK_UI_EDITING_TEXT_H_

#include <string>

namespace mindwick {

// "%02d/%02d/%d" with month, day and year: "07/04/2000".
std::string FormatDateDisplay(int month, int day, int year);

// "15 seconds", "1 minutes", "1 min 30 sec" (at most 31 characters).
std::string IntervalLabelText(int seconds);

}  // namespace mindwick

#endif  // MINDWICK_UI_EDITING_TEXT_H_
