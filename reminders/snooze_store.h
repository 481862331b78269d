// The snooze table: alarms put off by the user, kept in a second table file
// beside the reminder table (mindwick-snooze.db), in the same table format
// and with the same crash safety (every write flushed before the call
// returns), so a snooze outlives an exit, a crash and a restart. A snooze
// whose time passed while Mindwick was not running is due at the next start.
//
//   | offset | width | column  | type      |
//   |      0 |     4 | Date    | ColDate   (day, month, year int16), local time |
//   |      4 |     3 | Time    | ColTime   (second, minute, hour)               |
//   |      7 |    32 | Line    | ColString (the alarm line, at most 31 bytes)   |
//   |     39 |   128 | Message | ColString (at most 127 bytes)                  |
//
// Plain functions over a path; each opens and closes the file. Only the UI
// thread of the program calls them (and the table tool, under the table's
// lock), so they take no lock of their own. Taking the snoozes that fall due
// is SnoozeKeeper's (snooze_keeper.h).
#ifndef MINDWICK_REMINDERS_SNOOZE_STORE_H_
#define MINDWICK_REMINDERS_SNOOZE_STORE_H_

#include <optional>
#include <string>
#include <vector>

#include "platform/local_time.h"
#include "table/table_file.h"

namespace mindwick {

inline constexpr char kSnoozeTableName[] = "mindwick-snooze.db";
inline constexpr int kSnoozeRowSize = 167;
inline constexpr int kSnoozeLineWidth = 32;
inline constexpr int kSnoozeMessageWidth = 128;

// Snooze lengths offered, in seconds; kSnoozeTomorrow means "the same time
// tomorrow", which is a calendar day rather than 24 hours across a clock change.
inline constexpr int kSnooze5Minutes = 5 * 60;
inline constexpr int kSnooze15Minutes = 15 * 60;
inline constexpr int kSnooze1Hour = 60 * 60;
inline constexpr int kSnoozeTomorrow = 24 * 60 * 60;

struct Snooze {
  SystemTime due;
  std::string line;  // as the alarm showed it, without the snoozed mark
  std::string message;
};

std::vector<ColumnDef> SnoozeColumns();
// The snooze table beside a reminder table.
std::string SnoozeTablePath(const std::string& reminder_table_path);

// When a snooze of this many seconds made at now falls due: that many real
// seconds later, across a clock change too (02:50 summer time plus 15
// minutes is 02:05 winter time), except "tomorrow", the same clock time on
// the next day. moment is the clock's own moment for now (Clock::Moment),
// which tells the two 02:50 of an autumn night apart; without it the earlier
// is taken. A length of 0 or less counts as the 15 minutes of the default.
SystemTime SnoozeDue(const SystemTime& now, int seconds,
                     std::optional<std::time_t> moment = std::nullopt);
// "YYYY-MM-DD HH:MM:SS", as the table tool lists a snooze.
std::string FormatSnoozeDue(const SystemTime& due);
// a < b, comparing date and time to the second.
bool EarlierThan(const SystemTime& a, const SystemTime& b);

// The line a snoozed alarm shows, and the plain alarm line a snooze keeps:
// without the snoozed and missed marks in front (a line without them comes
// back unchanged), so a snooze of a snoozed or missed alarm is marked once
// when it comes back and its line fits the table's Line column.
std::string MarkSnoozed(const std::string& line);
std::string UnmarkSnoozed(const std::string& line);

// Opens the table and checks it has snooze rows; rows of another size are
// never decoded (they would be read past their end).
bool OpenSnoozeTable(const std::string& path, TableFile* table);
Snooze DecodeSnooze(const uint8_t* row);

// Appends a snooze, creating the table when it is missing (after finishing
// an interrupted compaction). False, with a reason in the reminder words'
// language, when it could not be stored.
bool AddSnooze(const std::string& path, const Snooze& snooze, std::string* reason,
               FileSystem* fs = FileSystem::Default());
// Every pending snooze in record order; empty when there is no table. A
// file that is no snooze table gives nothing.
std::vector<Snooze> ListSnoozes(const std::string& path, FileSystem* fs = FileSystem::Default());

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_SNOOZE_STORE_H_
