#include "reminders/reminder_scan.h"

#include <cstring>
#include <utility>

#include "reminders/reminder_row.h"
#include "reminders/reminder_text.h"

namespace mindwick {

bool IsReminderTable(const TableFile& table) {
  return table.IsOpen() && table.RowSize() == kReminderRowSize;
}

int ScanReminders(TableFile* table, const SystemTime& now, bool dry_run,
                  const std::function<bool(Alarm)>& on_due) {
  if (!IsReminderTable(*table)) return -1;
  if (table->Query("", QueryNew) <= 0) return 0;
  int due = 0;
  for (const uint8_t* data = table->First(); data != nullptr; data = table->Next()) {
    // Copy first: the handle's row buffer is reused by Update and Next.
    uint8_t bytes[kReminderRowSize];
    std::memcpy(bytes, data, kReminderRowSize);
    ReminderRow row = DecodeRow(bytes);
    if (!IsReminderDue(&row, now)) continue;
    if (!dry_run) {
      // Only the marker byte changes; every other byte is written back as read.
      EncodeRow(row, bytes);
      table->Update(bytes);
    }
    ++due;
    if (!on_due(Alarm{FormatAlarmLine(row, now), row.Message()})) break;
  }
  return due;
}

bool ReadReminders(TableFile* table, std::vector<ReminderRow>* rows) {
  rows->clear();
  if (!IsReminderTable(*table) || table->Query("", QueryNew) < 0) return false;
  for (const uint8_t* data = table->First(); data != nullptr; data = table->Next()) {
    rows->push_back(DecodeRow(data));
  }
  return true;
}

}  // namespace mindwick
