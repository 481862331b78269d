// Sort: puts the members of the result set into the stable ascending order
// of one column. Each member's record is read once, in entry order, and its
// key (the field, at the column's width) kept in memory; the members are then
// ordered with a stable O(n log n) sort under the column's key order
// (CompareKeys; text keys are folded once so that plain byte comparison
// gives that order), which is the order repeated exchanges of neighbours
// with a strictly greater key produce. Only member entries move, and only among the
// positions that hold members.
#include <algorithm>
#include <cstring>

#include "table/alloc.h"
#include "table/error_text.h"
#include "table/field_value.h"
#include "table/table_file.h"

namespace mindwick {

int TableFile::Sort(const char* column_name) {
  const ColumnDesc* column = FindColumn(column_name);
  if (column == nullptr) return Fail(kErrSortColumn);
  if (!result_ && QueryReset() < 0) return -1;
  if (live_count_ < 2) return 0;

  const size_t members = static_cast<size_t>(live_count_);
  const size_t width = static_cast<size_t>(column->width);
  auto row = TryAllocArray<uint8_t>(static_cast<size_t>(header_.record_size));
  if (!row) return Fail(kErrSortNoMemRow);
  // entries[m]: the record number of the m-th member; order[]: member indices.
  auto entries = TryAllocArray<int32_t>(members);
  auto order = entries ? TryAllocArray<int32_t>(members) : nullptr;
  if (!order) return Fail(kErrSortNoMemOrder);
  auto keys = TryAllocArray<uint8_t>(members * width);
  if (!keys) return Fail(kErrSortNoMemKeys);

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
    const uint8_t* field;
    if (mapped != nullptr) {
      const uint8_t* stored = mapped + static_cast<size_t>(result_[pos]) * rs;
      if (stored[0] == kDeletedFlag) {
        tally.met_deleted = true;
        result_[pos] = -1;
        --live_count_;
        continue;
      }
      tally.last_live = result_[pos];
      field = stored + 1 + column->offset;
    } else {
      if (Read(result_[pos], row.get()) != 1) {
        if (last_error_ != kErrReadDeleted) return -1;
        result_[pos] = -1;
        --live_count_;
        continue;
      }
      field = row.get() + column->offset;
    }
    uint8_t* key = keys.get() + static_cast<size_t>(count) * width;
    std::memcpy(key, field, width);
    if (column->type == ColString) FoldTextKey(key, column->width);
    entries[count] = result_[pos];
    order[count] = count;
    ++count;
  }

  if (mapped != nullptr) {
    if (MapLost()) return Fail(kErrReadIo);
    Settle(tally);
  }

  const int type = column->type;
  const uint8_t* key_base = keys.get();
  auto key_of = [&](int32_t m) { return key_base + static_cast<size_t>(m) * width; };
  if (type == ColString) {
    std::stable_sort(order.get(), order.get() + count, [&](int32_t a, int32_t b) {
      return std::memcmp(key_of(a), key_of(b), width) < 0;
    });
  } else if (type == ColFloat) {
    std::stable_sort(order.get(), order.get() + count, [&](int32_t a, int32_t b) {
      return CompareKeys(type, key_of(a), key_of(b), column->width) < 0;
    });
  } else {
    // Integer keys: each comparison decodes both keys inline, as FieldInt
    // does, rather than through the generic comparison (twice as fast).
    auto by = [&](auto decode) {
      std::stable_sort(order.get(), order.get() + count,
                       [&](int32_t a, int32_t b) { return decode(key_of(a)) < decode(key_of(b)); });
    };
    switch (type) {
      case ColChar:
        by([](const uint8_t* k) { return static_cast<int32_t>(static_cast<int8_t>(k[0])); });
        break;
      case ColShort:
        by([](const uint8_t* k) {
          return static_cast<int32_t>(
              static_cast<int16_t>(static_cast<uint16_t>(k[0] | k[1] << 8)));
        });
        break;
      case ColTime:
        by([](const uint8_t* k) {
          return static_cast<int32_t>(k[0]) | static_cast<int32_t>(k[1]) << 8 |
                 static_cast<int32_t>(k[2]) << 16;
        });
        break;
      default:  // ColLong, ColDate
        by([](const uint8_t* k) {
          return static_cast<int32_t>(
              static_cast<uint32_t>(k[0]) | static_cast<uint32_t>(k[1]) << 8 |
              static_cast<uint32_t>(k[2]) << 16 | static_cast<uint32_t>(k[3]) << 24);
        });
        break;
    }
  }
  int32_t next = 0;
  for (int32_t pos = 0; pos < result_size_ && next < count; ++pos) {
    if (result_[pos] != -1) result_[pos] = entries[order[next++]];
  }
  sorted_ = true;
  return 0;
}

}  // namespace mindwick
