/*
 * Runs one input through the import twice against the same empty table, first dry and then for
 * real, and compares the two results. The stored rows are decoded, checked for form and exported
 * under a fixed clock. That text is imported into a second table, whose rows are compared with the
 * first by position. A broken promise aborts the process, which is how a fuzzer or a replaying
 * test notices it.
 */
#include "fuzz/calendar_import_check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/calendar_export.h"
#include "calendar/calendar_import.h"
#include "reminders/reminder_record.h"
#include "reminders/reminder_scan.h"
#include "rules/reminder_rule.h"
#include "tests/support/mem_file_system.h"

namespace mindwick {
namespace {

// Unlike assert, this stays active when NDEBUG is defined.
void Check(bool ok, int line) {
  if (!ok) {
    std::fprintf(stderr, "calendar_import_check.cc:%d: invariant broken\n", line);
    std::abort();
  }
}
// Evaluates its condition exactly once, so calls with side effects, such as the Create calls
// below, can stand inside it.
#define CHECK(cond) Check((cond), __LINE__)

// Returns the records in walk order, which the round trip relies on when it pairs them by index.
std::vector<ReminderRecord> Records(TableFile* table) {
  std::vector<ReminderRecord> records;
  CHECK(table->Query("", QueryNew) >= 0);
  for (const uint8_t* data = table->First(); data != nullptr; data = table->Next()) {
    records.push_back(DecodeRecord(data, table->RowSize()));
  }
  // A null pointer is all that ends the loop, so the table must also confirm the end; a walk that
  // stopped early would otherwise pass for a short table.
  CHECK(table->WalkReachedEnd());
  return records;
}

// A row of a kind with its time, and a rule row's rule one that libical
// reads and the columns hold.
bool WellFormed(const ReminderRecord& rec) {
  const ReminderRow& row = rec.row;
  const std::string message = row.Message();
  // A row of any other kind must carry no rule text at all, not merely a harmless one.
  const bool rule_ok =
      row.frequency == ByRule ? RuleProblem(rec.rule.rrule).empty() : rec.rule.rrule.empty();
  // The message may fill its limit exactly, while the exception text and the zone must stay below
  // their column widths. Warnings must survive being written as text and parsed again.
  return row.frequency >= SpecificDate && row.frequency <= ByRule && rule_ok && !message.empty() &&
         message.size() <= static_cast<size_t>(kMaxMessageChars) && row.hour >= 0 &&
         row.hour <= 23 && row.minute >= 0 && row.minute <= 59 && row.last_day_done == 0 &&
         ParseWarnings(WarningsText(rec.rule.warnings)) == rec.rule.warnings &&
         ExceptText(rec.rule.except).size() < static_cast<size_t>(kExceptWidth) &&
         rec.rule.zone.size() < static_cast<size_t>(kZoneWidth);
}

}  // namespace

void CalendarImportCheck(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  testing::MemFileSystem fs;
  {
    // The inner scope destroys this handle before either table is opened by name.
    TableFile maker(&fs);
    CHECK(maker.Create("a.db", RecordColumns()) == 0);
    CHECK(maker.Create("b.db", RecordColumns()) == 0);
  }
  TableFile table("a.db", &fs);
  // The dry run goes first and must leave the table empty, so that the real import starts from the
  // same state and the results can be compared.
  const ImportResult dry = ImportCalendar(&table, text, true, "");
  CHECK(table.RecordCount() == 0);
  const ImportResult real = ImportCalendar(&table, text, false, "");
  CHECK(dry.outcome == real.outcome && dry.added.size() == real.added.size() &&
        dry.skipped == real.skipped);
  CHECK(real.outcome != ImportOutcome::kTableFailed);
  const std::vector<ReminderRecord> records = Records(&table);
  CHECK(records.size() == real.added.size());
  if (real.outcome == ImportOutcome::kUnreadable) CHECK(records.empty());
  std::vector<ReminderRow> rows;
  std::vector<ReminderRule> rules;
  for (const ReminderRecord& rec : records) {
    CHECK(WellFormed(rec));
    rows.push_back(rec.row);
    rules.push_back(rec.rule);
  }

  // What came in goes out and comes back the same.
  SystemTime today;
  // A fixed day keeps a failing input reproducible. 31 January 2030 is a Thursday, hence weekday
  // 4.
  today.wYear = 2030;
  today.wMonth = 1;
  today.wDay = 31;
  today.wDayOfWeek = 4;
  const ExportResult exported = ExportCalendar(rows, today, 1900000000, nullptr, &rules);
  CHECK(exported.exported == static_cast<int>(rows.size()) && exported.skipped.empty());
  TableFile again("b.db", &fs);
  const ImportResult back = ImportCalendar(&again, exported.text, false, "");
  CHECK(back.skipped.empty());
  const std::vector<ReminderRecord> back_records = Records(&again);
  CHECK(back_records.size() == rows.size());
  // The count check above keeps the index in range for both lists.
  for (size_t i = 0; i < rows.size(); ++i) {
    uint8_t want[kReminderRowSize], got[kReminderRowSize];
    // Comparing the encoded bytes covers what the row's columns would store; the rule is not part
    // of that encoding and is compared on its own.
    EncodeRow(rows[i], want);
    EncodeRow(back_records[i].row, got);
    CHECK(std::memcmp(want, got, kReminderRowSize) == 0);
    CHECK(back_records[i].rule == rules[i]);
  }
}

}  // namespace mindwick
