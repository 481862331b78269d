#include "fuzz/calendar_import_check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/calendar_export.h"
#include "calendar/calendar_import.h"
#include "reminders/reminder_scan.h"
#include "tests/support/mem_file_system.h"

namespace mindwick {
namespace {

void Check(bool ok, int line) {
  if (!ok) {
    std::fprintf(stderr, "calendar_import_check.cc:%d: invariant broken\n", line);
    std::abort();
  }
}
#define CHECK(cond) Check((cond), __LINE__)

std::vector<ReminderRow> Rows(TableFile* table) {
  std::vector<ReminderRow> rows;
  CHECK(ReadReminders(table, &rows));
  return rows;
}

bool WellFormed(const ReminderRow& row) {
  const std::string message = row.Message();
  return row.frequency >= SpecificDate && row.frequency <= EveryWeekday && !message.empty() &&
         message.size() <= static_cast<size_t>(kMaxMessageChars) && row.hour >= 0 &&
         row.hour <= 23 && row.minute >= 0 && row.minute <= 59 && row.last_day_done == 0;
}

}  // namespace

void CalendarImportCheck(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  testing::MemFileSystem fs;
  {
    TableFile maker(&fs);
    CHECK(maker.Create("a.db", ReminderColumns()) == 0);
    CHECK(maker.Create("b.db", ReminderColumns()) == 0);
  }
  TableFile table("a.db", &fs);
  const ImportResult dry = ImportCalendar(&table, text, true, "");
  CHECK(table.RecordCount() == 0);
  const ImportResult real = ImportCalendar(&table, text, false, "");
  CHECK(dry.outcome == real.outcome && dry.added.size() == real.added.size() &&
        dry.skipped == real.skipped);
  CHECK(real.outcome != ImportOutcome::kTableFailed);
  const std::vector<ReminderRow> rows = Rows(&table);
  CHECK(rows.size() == real.added.size());
  if (real.outcome == ImportOutcome::kUnreadable) CHECK(rows.empty());
  for (const ReminderRow& row : rows) CHECK(WellFormed(row));

  // What came in goes out and comes back the same.
  SystemTime today;
  today.wYear = 2030;
  today.wMonth = 1;
  today.wDay = 31;
  today.wDayOfWeek = 4;
  const ExportResult exported = ExportCalendar(rows, today, 1900000000);
  CHECK(exported.exported == static_cast<int>(rows.size()) && exported.skipped.empty());
  TableFile again("b.db", &fs);
  const ImportResult back = ImportCalendar(&again, exported.text, false, "");
  CHECK(back.skipped.empty());
  const std::vector<ReminderRow> back_rows = Rows(&again);
  CHECK(back_rows.size() == rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    uint8_t want[kReminderRowSize], got[kReminderRowSize];
    EncodeRow(rows[i], want);
    EncodeRow(back_rows[i], got);
    CHECK(std::memcmp(want, got, kReminderRowSize) == 0);
  }
}

}  // namespace mindwick
