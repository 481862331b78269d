// MatchUntil: a rule's UNTIL in the value type of the start it belongs to,
// as RFC 5545 asks and other readers (python-dateutil) insist: a date for a
// whole day, UTC for a start in a zone, local time for a floating start (a
// UTC end moved into local time, a date's whole last day). The import
// stores rules in this form and the export writes them so, so a rule comes
// back from a round trip as it went out. Pure apart from the C library's
// local zone; safe on any thread that uses libical alone.
#ifndef MINDWICK_CALENDAR_RULE_UNTIL_H_
#define MINDWICK_CALENDAR_RULE_UNTIL_H_

#include <libical/ical.h>

namespace mindwick {

// zone: the start's zone, null for a floating start or a whole day.
void MatchUntil(const icaltimetype& start, icaltimezone* zone, icalrecurrencetype* rule);

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_RULE_UNTIL_H_
