// CalendarText: a message as a calendar's TEXT value can carry it, applied
// both ways (to a reminder's message on export, to a summary on import), so
// that what is imported exports back unchanged. TEXT is UTF-8 and holds no
// control characters but the tab and (escaped) the line feed. A pure
// function; safe on any thread.
#ifndef MINDWICK_CALENDAR_CALENDAR_TEXT_H_
#define MINDWICK_CALENDAR_CALENDAR_TEXT_H_

#include <string>

namespace mindwick {

// Bytes that are not well-formed UTF-8 become U+FFFD, a CR LF pair a line
// feed; every other control character but the tab and the line feed is
// dropped, and so is white space at either end (a reader drops it).
std::string CalendarText(const std::string& text);

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_CALENDAR_TEXT_H_
