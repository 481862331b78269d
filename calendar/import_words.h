// ImportWords: the patterns of the notes the calendar import gives for the
// events it skips, and the reasons it gives when the table fails. EnglishImportWords holds the
// English texts, which mindwick-table prints; the program passes in a copy filled in the user's
// language. %1, %2 are the placeholders, so a translation may reorder them.
// Plain data: build it on one thread, read it from any.
#ifndef MINDWICK_CALENDAR_IMPORT_WORDS_H_
#define MINDWICK_CALENDAR_IMPORT_WORDS_H_

#include <array>
#include <functional>
#include <string>

namespace mindwick {

struct ImportWords {
  std::string skipped;  // "%1: %2": the event's quoted name, why it was skipped
  // The recurrence units, indexed second, minute, hour, day, week, month,
  // year: "every %1 weeks" (%1 the interval) and "every week".
  std::array<std::string, 7> every_n;
  std::array<std::string, 7> every_one;
  std::string not_recurrence;   // "%1 is not a Mindwick recurrence": a rule
  std::string rule_not_kept;    // "its rule cannot be kept: %1": RuleProblem's words
  std::string too_many_except;  // EXDATE: more days to come than the column holds
  std::string series_over;      // COUNT or UNTIL: the last occurrence is past
  std::string zone_not_iana;    // "its time zone %1 has no IANA name ..."
  std::string old_table;        // a rule, whole day or warning for a table of the old form
  std::string no_start;
  std::string start_not_date_time;
  std::string unknown_zone;  // "its time zone %1 is unknown"
  std::string cannot_move;
  std::string year_outside;
  std::string changes_occurrence;
  std::string has_rdate;
  std::string several_rules;
  std::string has_exrule;
  std::string cancelled;
  std::string no_summary;
  std::string not_valid;  // "it is no valid reminder: %1": the rule it breaks
  std::string imported_before;
  std::string in_table;
  std::string in_past;  // a one-off event whose day has gone
  std::string damaged;  // "it is damaged: %1": libical's message
  // Why the import could not use the table: "not a reminder table", or the
  // table engine's message for its error code (ErrorText in English).
  std::string not_reminder_table;
  std::function<std::string(int)> table_error;
};

const ImportWords& EnglishImportWords();

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_IMPORT_WORDS_H_
