// FiredRows: the rows this run has fired whose change on disk failed: a
// snooze whose row could not be deleted (a full disk, an I/O error, a
// read-only mount). Without it such a row would fire again, with its sound,
// at every pass. A row is known by its record number and its bytes, so
// another row under the same number after a compaction is not mistaken for
// it. (A reminder needs no such memory: the scheduler's HandedOn set keeps
// an occurrence from firing twice in a run, see reminder_scan.h.) Lives in
// memory for one run; owned and used by one thread (the UI thread).
#ifndef MINDWICK_REMINDERS_FIRED_MEMORY_H_
#define MINDWICK_REMINDERS_FIRED_MEMORY_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

namespace mindwick {

template <size_t kRowSize>
class FiredRows {
 public:
  using RowBytes = std::array<uint8_t, kRowSize>;

  // True when this row, with these bytes, was fired in this run and its
  // change never reached the file.
  bool FiredBefore(int32_t record, const RowBytes& row) const {
    const auto it = rows_.find(record);
    return it != rows_.end() && it->second == row;
  }
  // The row fired but its change on disk failed.
  void RememberUnwritten(int32_t record, const RowBytes& row) { rows_[record] = row; }
  // The record's change is on disk now.
  void Forget(int32_t record) { rows_.erase(record); }
  size_t Size() const { return rows_.size(); }
  const std::map<int32_t, RowBytes>& Rows() const { return rows_; }

 private:
  std::map<int32_t, RowBytes> rows_;
};

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_FIRED_MEMORY_H_
