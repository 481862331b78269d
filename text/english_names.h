// The English names of the weekdays and months: what the program shows
// before a translation gives its own words, and what the table tool and the
// stored texts use. One list for every layer that names a day. Constants
// only: safe from any thread.
#ifndef MINDWICK_TEXT_ENGLISH_NAMES_H_
#define MINDWICK_TEXT_ENGLISH_NAMES_H_

namespace mindwick {

// Index 0 is Sunday.
inline constexpr const char* kWeekdayAbbrevs[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
inline constexpr const char* kWeekdayPlurals[7] = {"Sundays",   "Mondays", "Tuesdays", "Wednesdays",
                                                   "Thursdays", "Fridays", "Saturdays"};
// Index 0 is no month.
inline constexpr const char* kMonthAbbrevs[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace mindwick

#endif  // MINDWICK_TEXT_ENGLISH_NAMES_H_
