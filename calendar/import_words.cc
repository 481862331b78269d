/*
 * Builds the English set of import notes once and hands out a shared, read-only reference to it. A
 * caller that wants another language copies the set and replaces the fields. The texts are
 * patterns: %1 and %2 stay in them here and are filled in elsewhere.
 */
#include "calendar/import_words.h"

#include "table/table_file.h"

namespace mindwick {

const ImportWords& EnglishImportWords() {
  // Built on the first call and kept until the program ends, so the reference stays valid. A field
  // added to ImportWords needs a line here, or its English text is empty.
  static const ImportWords words = [] {
    ImportWords w;
    w.skipped = "%1: %2";
    // The order is the index, from second to year: entry 3 is days, so an interval of 2 reads
    // "every 2 days".
    w.every_n = {"every %1 seconds", "every %1 minutes", "every %1 hours", "every %1 days",
                 "every %1 weeks",   "every %1 months",  "every %1 years"};
    w.every_one = {"every second", "every minute", "every hour", "every day",
                   "every week",   "every month",  "every year"};
    w.not_recurrence = "%1 is not a Mindwick recurrence";
    w.rule_not_kept = "its rule cannot be kept: %1";
    // The 14 is plain text, tied to no constant, so it must be changed by hand with the limit.
    w.too_many_except =
        "it skips more days to come (EXDATE) than Mindwick keeps (14), so it would fire on some";
    w.series_over = "its last occurrence is past, so it would never come up";
    w.zone_not_iana =
        "its time zone %1 has no IANA name, and its local time moves through the year, so it "
        "cannot be followed";
    w.old_table = "the table is of the old form, which keeps no rules, whole days or warnings";
    w.no_start = "it has no start";
    w.start_not_date_time = "its start is not a date and time";
    w.unknown_zone = "its time zone %1 is unknown";
    w.cannot_move = "its start cannot be moved into local time";
    w.year_outside = "its year is outside 1 to 9999";
    w.changes_occurrence = "it changes one occurrence of a recurring event (RECURRENCE-ID)";
    w.has_rdate = "it has extra dates (RDATE), which Mindwick cannot keep";
    w.several_rules = "several recurrence rules are not a Mindwick recurrence";
    w.has_exrule = "its recurrence has exceptions (EXRULE), which Mindwick cannot keep";
    w.cancelled = "it is cancelled";
    w.no_summary = "it has no summary";
    w.not_valid = "it is no valid reminder: %1";
    w.imported_before = "it was imported before";
    w.in_table = "it is in the table already";
    w.in_past = "its day is past, so it would never come up";
    w.damaged = "it is damaged: %1";
    w.not_reminder_table = "not a reminder table";
    w.table_error = [](int code) { return std::string(ErrorText(code)); };
    return w;
  }();
  return words;
}

}  // namespace mindwick
