// ReminderRecord: one reminder as the table stores it. The first 138 bytes
// of its row are the ReminderRow (reminder_row.h), unchanged at their
// offsets, so a reader of those columns reads the row as before; the
// columns appended after them say who the reminder is and what became of
// its occurrences:
//
//   | offset | width | column         | type      |
//   |    138 |   256 | Uid            | ColString (RFC 5545 UID, at most 255 bytes) |
//   |    394 |     4 | MadeDate       | ColDate   when the reminder was made        |
//   |    398 |     3 | MadeTime       | ColTime                                      |
//   |    401 |     4 | ChangedDate    | ColDate   when it was last edited            |
//   |    405 |     3 | ChangedTime    | ColTime                                      |
//   |    408 |     4 | DeliveredDate  | ColDate   the last occurrence delivered      |
//   |    412 |     3 | DeliveredTime  | ColTime   (shown, or printed by `scan`)     |
//   |    415 |     4 | AnsweredDate   | ColDate   the last occurrence answered      |
//   |    419 |     3 | AnsweredTime   | ColTime   (dismissed or snoozed)            |
//   |    422 |     4 | AnsweredOnDate | ColDate   when that answer was given        |
//   |    426 |     3 | AnsweredOnTime | ColTime                                      |
//   |    429 |     4 | NotifyId       | ColLong   the desktop notification showing  |
//   |        |       |                |           the delivered occurrence, 0: none |
//   |    433 |   256 | Rule           | ColString an RFC 5545 RRULE value, or empty |
//   |    689 |     1 | AllDay         | ColChar   1: a whole-day reminder           |
//   |    690 |    32 | Warnings       | ColString minutes ahead, "15,1440"          |
//   |    722 |     2 | RepeatMinutes  | ColShort  repeat until seen; 0: once        |
//   |    724 |   128 | Except         | ColString days skipped, "20270105,..."     |
//   |    852 |    64 | Zone           | ColString IANA zone of the time of day      |
//   |    916 |     4 | WarnedDate     | ColDate   the last warning ahead delivered, |
//   |    920 |     3 | WarnedTime     | ColTime   as the moment it was due          |
//
// The columns from Rule on are rules/reminder_rule.h's ReminderRule; all
// empty for a reminder of the five kinds. A reminder that follows a rule
// has Frequency ByRule, its rule's first day in Date and its time in Time.
//
// A date of day 0 means "none" (an old row was made long ago; nothing was
// delivered yet). All times are local. A table of the old form has rows of
// 138 bytes only; record_migration.h turns it into this form. Plain values
// and functions over a caller's TableFile: safe on any thread that owns the
// handle.
#ifndef MINDWICK_REMINDERS_REMINDER_RECORD_H_
#define MINDWICK_REMINDERS_REMINDER_RECORD_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_time.h"
#include "reminders/reminder_row.h"
#include "rules/reminder_rule.h"
#include "table/table_file.h"

namespace mindwick {

inline constexpr int kUidWidth = 256;
inline constexpr int kMaxUidBytes = kUidWidth - 1;
inline constexpr int kRecordRowSize = kReminderRowSize + kUidWidth + 5 * 7 + 4 + kRuleWidth + 1 +
                                      kWarningsWidth + 2 + kExceptWidth + kZoneWidth + 7;

struct ReminderRecord {
  ReminderRow row;
  std::string uid;
  std::optional<SystemTime> made;
  std::optional<SystemTime> changed;
  std::optional<SystemTime> delivered;
  std::optional<SystemTime> answered;
  std::optional<SystemTime> answered_on;
  uint32_t notify_id = 0;
  ReminderRule rule;
  // The last warning ahead delivered, as the moment it was due.
  std::optional<SystemTime> warned;
};

// The six reminder columns followed by the record's, in order.
std::vector<ColumnDef> RecordColumns();

// `size` is the table's row size: kReminderRowSize (the old form: every
// record field is empty) or kRecordRowSize.
ReminderRecord DecodeRecord(const uint8_t* in, int size);
void EncodeRecord(const ReminderRecord& record, uint8_t out[kRecordRowSize]);

// A new identity: "<UUID version 4>@mindwick", from the system's random source.
std::string NewReminderUid();
// A UID that fits the column and keeps to one line of printable text.
bool UsableUid(const std::string& uid);

// A new reminder as made at `now`: a new identity unless one is given.
ReminderRecord NewRecord(const ReminderRow& row, const SystemTime& now, std::string uid = "");

// True when the open table holds reminder records (the row size of the
// record form); IsReminderTable also accepts the old form.
bool IsRecordTable(const TableFile& table);

// Reads one record; false when it cannot be read (deleted, or an error).
bool ReadRecord(TableFile* table, int32_t record, ReminderRecord* out);
// Writes the record in the table's form (the old form keeps its 138 bytes).
[[nodiscard]] int WriteRecord(TableFile* table, int32_t record, const ReminderRecord& rec);
[[nodiscard]] int AppendRecord(TableFile* table, const ReminderRecord& rec);
// Appends the records in order as one change (one wait for the disk): all
// of them or none.
[[nodiscard]] int AppendRecords(TableFile* table, const std::vector<ReminderRecord>& recs);
// The record number of the live reminder with this identity, or -1 (also
// when the walk failed: then *failed is set when given).
int32_t FindByUid(TableFile* table, const std::string& uid, bool* failed = nullptr);

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_REMINDER_RECORD_H_
