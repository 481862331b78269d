// Test helper for the end-to-end runs: makes a reminder table holding one
// reminder that is due now, and reads a row's LastDayDone marker back.
//   e2e_table create-due <table>   one "Every day" reminder at 00:00
//   e2e_table marker <table>       prints LastDayDone of record 0
//   e2e_table create-empty <table> a reminder table without rows
//   e2e_table describe <table>     "N records; 0: <kind> <message> <hh:mm> <marker>; 1: ..."
//   e2e_table add-snooze <table> "YYYY-MM-DD HH:MM:SS" <line> <message>
//                                  a snooze due then, in the snooze table beside <table>
#include <cstdio>
#include <cstring>
#include <string>

#include "reminders/last_pass.h"
#include "reminders/reminder_entry.h"
#include "reminders/reminder_record.h"
#include "reminders/reminder_row.h"
#include "reminders/snooze_store.h"
#include "table/table_file.h"

namespace {

int CreateDue(const std::string& path) {
  mindwick::TableFile table;
  if (table.Create(path, mindwick::ReminderColumns()) < 0) {
    std::fprintf(stderr, "create failed: %d\n", table.LastError());
    return 1;
  }
  if (table.Open(path) < 0) return 1;
  mindwick::ReminderEntry entry;
  entry.message = "Water the plants";
  entry.kind = mindwick::EveryDay;
  entry.time = "00:00";
  const mindwick::BuiltReminder built = mindwick::BuildReminderRow(entry);
  uint8_t bytes[mindwick::kRecordRowSize] = {};
  mindwick::EncodeRow(built.row, bytes);
  if (table.Append(bytes) < 0) {
    std::fprintf(stderr, "append failed: %d\n", table.LastError());
    return 1;
  }
  return 0;
}

int Marker(const std::string& path) {
  mindwick::TableFile table(path);
  uint8_t bytes[mindwick::kRecordRowSize] = {};
  if (!table.IsOpen() || table.Read(0, bytes) < 0) {
    std::fprintf(stderr, "read failed: %d\n", table.LastError());
    return 1;
  }
  std::printf("%d\n", mindwick::DecodeRow(bytes).last_day_done);
  return 0;
}

int CreateEmpty(const std::string& path) {
  mindwick::TableFile table;
  if (table.Create(path, mindwick::ReminderColumns()) < 0) {
    std::fprintf(stderr, "create failed: %d\n", table.LastError());
    return 1;
  }
  return 0;
}

int Describe(const std::string& path) {
  mindwick::TableFile table(path);
  if (!table.IsOpen()) {
    std::fprintf(stderr, "open failed: %d\n", table.LastError());
    return 1;
  }
  std::printf("%d records", static_cast<int>(table.RecordCount()));
  for (int32_t record = 0; record < table.RecordCount(); ++record) {
    uint8_t bytes[mindwick::kRecordRowSize] = {};
    if (table.Read(record, bytes) < 0) {
      std::printf("; %d: deleted", static_cast<int>(record));
      continue;
    }
    mindwick::ReminderRow row = mindwick::DecodeRow(bytes);
    std::printf("; %d: %d %s %02d:%02d %d", static_cast<int>(record), row.frequency,
                row.Message().c_str(), row.hour, row.minute, row.last_day_done);
  }
  std::printf("\n");
  return 0;
}

int AddSnoozeDue(const std::string& path, const char* due, const char* line, const char* message) {
  const std::optional<mindwick::SystemTime> when = mindwick::ParseLocalTimeText(due);
  if (!when) {
    std::fprintf(stderr, "not a time: %s\n", due);
    return 1;
  }
  std::string reason;
  if (!mindwick::AddSnooze(mindwick::SnoozeTablePath(path), mindwick::Snooze{*when, line, message},
                           &reason)) {
    std::fprintf(stderr, "add failed: %s\n", reason.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::strcmp(argv[1], "add-snooze") == 0) {
    return AddSnoozeDue(argv[2], argv[3], argv[4], argv[5]);
  }
  if (argc == 3 && std::strcmp(argv[1], "create-due") == 0) return CreateDue(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "marker") == 0) return Marker(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "create-empty") == 0) return CreateEmpty(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "describe") == 0) return Describe(argv[2]);
  std::fprintf(stderr,
               "usage: e2e_table create-due|create-empty|marker|describe <table>\n"
               "       e2e_table add-snooze <table> <due> <line> <message>\n");
  return 2;
}
