// Small text rules of the editing dialogs, kept out of the widgets so they
// can be tested alone: cutting text to a byte budget without splitting a
// character, the C library's decimal conversion of the day number, the date
// display and the options' interval label. Pure functions; any thread.
#ifndef MINDWICK_UI_EDITING_TEXT_H_
#define MINDWICK_UI_EDITING_TEXT_H_

#include <cstddef>
#include <string>

namespace mindwick {

// The longest prefix of UTF-8 text that has at most max_bytes bytes and ends
// on a character boundary.
std::string CutUtf8(const std::string& text, size_t max_bytes);

// Leading white space skipped, an optional sign, then the digits up to the
// first other character; no digits give 0. Saturates instead of overflowing.
int ParseDayNumber(const std::string& text);

// "%02d/%02d/%d" with month, day and year: "07/04/2000".
std::string FormatDateDisplay(int month, int day, int year);

// "15 seconds", "1 minutes", "1 min 30 sec" (at most 31 characters).
std::string IntervalLabelText(int seconds);

}  // namespace mindwick

#endif  // MINDWICK_UI_EDITING_TEXT_H_
