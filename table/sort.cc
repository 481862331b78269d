// Sort: puts the members of the result set into the stable ascending order
// of one column. Each member's record is read once, in entry order, and its
// key (the field, at the column's width) kept in memory; the members are then
// ordered with a stable sort under the column's key order (CompareKeys),
// which is the order repeated exchanges of neighbours with a strictly greater
// key produce. Integer keys (char, short, long, date, time) go through a
// radix sort, a byte of the key at a time; text keys are folded once so that
// plain byte comparison gives their order. Only member entries move, and only
// among the positions that hold members.
#include <algorithm>
#include <cstring>

#include "table/alloc.h"
#include "table/error_text.h"
#include "table/field_value.h"
#include "table/table_file.h"

namespace mindwick {

namespace {

// A member for the radix sort: its key in the upper half, biased so that
// unsigned order is the key's signed order, and its record number below.
uint64_t KeyedRecord(int32_t key, int32_t record) {
  return static_cast<uint64_t>(static_cast<uint32_t>(key) ^ 0x80000000u) << 32 |
         static_cast<uint32_t>(record);
}

// Stable LSD radix sort of `items` by their upper 32 bits, a byte at a time.
// One counting pass serves all four bytes; a byte that every key shares
// (the high bytes of dates and times) moves nothing. `spare` holds n items.
void RadixSortByKey(uint64_t* items, uint64_t* spare, size_t n) {
  if (n < 2) return;
  size_t counts[4][256] = {};
  for (size_t i = 0; i < n; ++i) {
    const auto key = static_cast<uint32_t>(items[i] >> 32);
    for (int b = 0; b < 4; ++b) ++counts[b][key >> (8 * b) & 0xFF];
  }
  uint64_t* from = items;
  uint64_t* to = spare;
  for (int b = 0; b < 4; ++b) {
    size_t* count = counts[b];
    if (count[static_cast<uint32_t>(from[0] >> 32) >> (8 * b) & 0xFF] == n) continue;
    size_t at = 0;
    for (int d = 0; d < 256; ++d) {
      const size_t here = count[d];
      count[d] = at;
      at += here;
    }
    const int shift = 32 + 8 * b;
    for (size_t i = 0; i < n; ++i) to[count[from[i] >> shift & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != items) std::memcpy(items, from, n * sizeof *items);
}

}  // namespace

int TableFile::Sort(const char* column_name) {
  const ColumnDesc* column = FindColumn(column_name);
  if (column == nullptr) return Fail(kErrSortColumn);
  if (!result_ && QueryReset() < 0) return -1;
  if (live_count_ < 2) return 0;

  const size_t members = static_cast<size_t>(live_count_);
  const size_t width = static_cast<size_t>(column->width);
  const int type = column->type;
  const bool integer_keys = type != ColString && type != ColFloat;
  auto row = TryAllocArray<uint8_t>(static_cast<size_t>(header_.record_size));
  if (!row) return Fail(kErrSortNoMemRow);
  // Integer keys: keyed[m] holds the m-th member's key and record number.
  // Other keys: entries[m] is the m-th member's record number, order[] the
  // member indices, keys[] the members' keys.
  std::unique_ptr<uint64_t[]> keyed;
  std::unique_ptr<uint64_t[]> spare;
  std::unique_ptr<int32_t[]> entries;
  std::unique_ptr<int32_t[]> order;
  std::unique_ptr<uint8_t[]> keys;
  if (integer_keys) {
    keyed = TryAllocUninit<uint64_t>(members);
    spare = keyed ? TryAllocUninit<uint64_t>(members) : nullptr;
    if (!spare) return Fail(kErrSortNoMemOrder);
  } else {
    entries = TryAllocArray<int32_t>(members);
    order = entries ? TryAllocArray<int32_t>(members) : nullptr;
    if (!order) return Fail(kErrSortNoMemOrder);
    keys = TryAllocArray<uint8_t>(members * width);
    if (!keys) return Fail(kErrSortNoMemKeys);
  }

  // Keys are taken in place from the map when the file is mapped, else from
  // each record as Read hands it out.
  const uint8_t* mapped = nullptr;
  int32_t max_record = -1;
  for (int32_t pos = 0; pos < result_size_; ++pos) max_record = std::max(max_record, result_[pos]);
  if (max_record >= 0) mapped = MappedForPass(max_record + 1);
  const auto rs = static_cast<size_t>(header_.record_size);
  ReadTally tally;
  int32_t count = 0;
  for (int32_t pos = 0; pos < result_size_; ++pos) {
    if (result_[pos] == -1) continue;
    if (count == live_count_) break;  // never more members than counted
    const int32_t record = result_[pos];
    const uint8_t* field;
    if (mapped != nullptr) {
      const uint8_t* stored = mapped + static_cast<size_t>(record) * rs;
      if (stored[0] == kDeletedFlag) {
        tally.met_deleted = true;
        result_[pos] = -1;
        --live_count_;
        continue;
      }
      tally.last_live = record;
      field = stored + 1 + column->offset;
    } else {
      if (Read(record, row.get()) != 1) {
        if (last_error_ != kErrReadDeleted) return -1;
        result_[pos] = -1;
        --live_count_;
        continue;
      }
      field = row.get() + column->offset;
    }
    if (integer_keys) {
      keyed[count] = KeyedRecord(FieldInt(field, type), record);
    } else {
      uint8_t* key = keys.get() + static_cast<size_t>(count) * width;
      std::memcpy(key, field, width);
      if (type == ColString) FoldTextKey(key, column->width);
      entries[count] = record;
      order[count] = count;
    }
    ++count;
  }

  if (mapped != nullptr) {
    if (MapLost()) return Fail(kErrReadIo);
    Settle(tally);
  }

  if (integer_keys) {
    RadixSortByKey(keyed.get(), spare.get(), static_cast<size_t>(count));
    int32_t next = 0;
    for (int32_t pos = 0; pos < result_size_ && next < count; ++pos) {
      if (result_[pos] != -1) result_[pos] = static_cast<int32_t>(keyed[next++] & 0xFFFFFFFFu);
    }
    sorted_ = true;
    return 0;
  }

  const uint8_t* key_base = keys.get();
  auto key_of = [&](int32_t m) { return key_base + static_cast<size_t>(m) * width; };
  if (type == ColString) {
    std::stable_sort(order.get(), order.get() + count, [&](int32_t a, int32_t b) {
      return std::memcmp(key_of(a), key_of(b), width) < 0;
    });
  } else {
    std::stable_sort(order.get(), order.get() + count, [&](int32_t a, int32_t b) {
      return CompareKeys(type, key_of(a), key_of(b), column->width) < 0;
    });
  }
  int32_t next = 0;
  for (int32_t pos = 0; pos < result_size_ && next < count; ++pos) {
    if (result_[pos] != -1) result_[pos] = entries[order[next++]];
  }
  sorted_ = true;
  return 0;
}

}  // namespace mindwick
