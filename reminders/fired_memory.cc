/*
 * Keeps one set of bytes per record number, so remembering a number again replaces its earlier
 * bytes.
 */
#include "reminders/fired_memory.h"

namespace mindwick {

bool FiredMemory::FiredBefore(int32_t record, const RowBytes& row) const {
  const auto it = rows_.find(record);
  return it != rows_.end() && it->second == row;
}

void FiredMemory::RememberUnwritten(int32_t record, const RowBytes& row) { rows_[record] = row; }

}  // namespace mindwick
