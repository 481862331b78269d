// FiredMemory: the rows this run has fired whose new LastDayDone marker
// could not be written to the table (a full disk, an I/O error, a read-only
// mount). Without it such a row would fire again, with its sound, at every
// pass. A row is known by its record number and its bytes with the new
// marker, so an edited row, or another row under the same number after a
// compaction, is not mistaken for it. Lives in memory for one run; owned
// and used by the scheduler thread alone.
#ifndef MINDWICK_REMINDERS_FIRED_MEMORY_H_
#define MINDWICK_REMINDERS_FIRED_MEMORY_H_

#include <array>
#include <cstdint>
#include <map>

#include "reminders/reminder_row.h"

namespace mindwick {

class FiredMemory {
 public:
  using RowBytes = std::array<uint8_t, kReminderRowSize>;

  // True when this row, carrying the marker it would get now, was fired in
  // this run and its marker never reached the file.
  bool FiredBefore(int32_t record, const RowBytes& row) const;
  // The row fired but the write of its new marker (in row) failed.
  void RememberUnwritten(int32_t record, const RowBytes& row);
  // The record's marker is on disk now.
  void Forget(int32_t record) { rows_.erase(record); }
  size_t Size() const { return rows_.size(); }

 private:
  std::map<int32_t, RowBytes> rows_;
};

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_FIRED_MEMORY_H_
