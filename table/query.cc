// The query engine: QueryReset, Query in its three modes, and the walk of the
// result set (First, Next). The result set is a flat array with one entry per
// record number as the set was built; while the set is not sorted, entry n is
// n or -1. Every record is read through Read, so scans go through the read
// cache in ascending order. A read that fails because the record is deleted
// only skips it; any other read failure ends the operation with its code,
// since a selection built past an unreadable record would be wrong.
#include <algorithm>
#include <cstdint>

#include "table/alloc.h"
#include "table/error_text.h"
#include "table/field_value.h"
#include "table/statement_words.h"
#include "table/table_file.h"

namespace mindwick {

namespace {

// Passes over the map ask for the record this far ahead: the pages of a
// file are scattered in memory, and the processor's own prefetching stops
// at each page's end.
constexpr size_t kPrefetchAhead = 32;

// What a pass over the map leaves: the live count, the last live record it
// met and whether it met a deleted one (as Read would have said).
struct PassOutcome {
  int32_t live;
  int32_t last_live = -1;
  bool met_deleted = false;
};

// One pass of Query over the mapped records. AND visits the members and
// drops those that fail the test; NEW and OR visit the non-members and add
// those that pass. The count and the tally are locals, so they stay in
// registers instead of going back to memory at every record.
template <bool kAnd, typename Test>
PassOutcome MappedQueryPass(const uint8_t* base, size_t record_size, size_t field_offset,
                            int32_t* result, int32_t size, int32_t live, const Test& test) {
  PassOutcome out{live};
  const uint8_t* field_base = base + field_offset;
  const auto ahead = static_cast<int32_t>(kPrefetchAhead);
  for (int32_t n = 0; n < size; ++n) {
    if (n + ahead < size && (result[n + ahead] != -1) == kAnd) {
      const size_t later = static_cast<size_t>(n + ahead) * record_size;
      __builtin_prefetch(base + later);
      __builtin_prefetch(field_base + later);
    }
    if ((result[n] != -1) != kAnd) continue;
    const size_t at = static_cast<size_t>(n) * record_size;
    if (base[at] == kDeletedFlag) {
      out.met_deleted = true;
      continue;
    }
    out.last_live = n;
    const bool match = test(field_base + at);
    if constexpr (kAnd) {
      if (!match) {
        result[n] = -1;
        --out.live;
      }
    } else if (match) {
      result[n] = n;
      ++out.live;
    }
  }
  return out;
}

}  // namespace

int TableFile::QueryReset() {
  ReleaseResultSet();
  const int32_t count = std::max<int32_t>(header_.record_count, 0);
  result_ = TryAllocArray<int32_t>(static_cast<size_t>(count));
  if (!result_) return Fail(kErrQueryResetNoMemEntries);
  result_size_ = count;
  for (int32_t n = 0; n < count; ++n) result_[n] = n;
  live_count_ = count;
  walk_pos_ = 0;
  if (header_.deleted_count > 0) {
    if (const uint8_t* base = MappedForPass(count)) {
      // Only the flags are looked at, in place.
      const auto rs = static_cast<size_t>(header_.record_size);
      ReadTally tally;
      for (int32_t n = 0; n < count; ++n) {
        __builtin_prefetch(base + static_cast<size_t>(n + kPrefetchAhead) * rs);
        if (base[static_cast<size_t>(n) * rs] != kDeletedFlag) {
          tally.last_live = n;
          continue;
        }
        tally.met_deleted = true;
        result_[n] = -1;
        --live_count_;
      }
      if (MapLost()) {
        ReleaseResultSet();
        return Fail(kErrReadIo);
      }
      Settle(tally);
      last_query_.clear();
      return live_count_;
    }
    auto row = TryAllocArray<uint8_t>(static_cast<size_t>(header_.record_size));
    if (!row) return Fail(kErrQueryResetNoMemRow);
    for (int32_t n = 0; n < count; ++n) {
      if (CacheCapacity() > 0) {
        // Only the flag matters here: it is looked at in the cache, and the
        // row is not copied out.
        if (CachedRecord(n) == nullptr && LoadCache(n) != 0) {
          ReleaseResultSet();
          return -1;
        }
        if (CachedRecord(n)[0] != kDeletedFlag) {
          current_ = n;  // as a Read of it would have set
          continue;
        }
        Fail(kErrReadDeleted);  // as a Read of it would have said
      } else {
        if (Read(n, row.get()) == 1) continue;
        if (last_error_ != kErrReadDeleted) {
          ReleaseResultSet();
          return -1;
        }
      }
      result_[n] = -1;
      --live_count_;
    }
    // The pass leaves the table's end cached, but a walk of the new set
    // starts at its front: an empty cache makes that a forward read.
    DropCache();
  }
  last_query_.clear();
  return live_count_;
}

int TableFile::Query(const char* text, int mode) {
  if (mode != QueryNew && mode != QueryAnd && mode != QueryOr) return Fail(kErrQueryOperator);
  if (mode != QueryNew) {
    if (sorted_) return Fail(kErrQuerySorted);
    if (!result_) return Fail(kErrQueryNoNew);
  }
  if (text == nullptr || text[0] == '\0') return QueryReset();

  StatementWords words;
  if (SplitStatement(text, &words) != SplitResult::kOk) return Fail(kErrQueryTooLong);
  const ColumnDesc* column = words.column.empty() ? nullptr : FindColumn(words.column.c_str());
  if (column == nullptr) return Fail(kErrQueryColumn);
  const int op = FindQueryOperator(words.op);
  if (op < 0) return Fail(kErrQueryOperator);
  if (op == OpContains && column->type != ColString) return Fail(kErrQueryContains);

  auto row = TryAllocArray<uint8_t>(static_cast<size_t>(header_.record_size));
  if (!row) return Fail(kErrQueryNoMemRow);
  if (mode == QueryNew) {
    ReleaseResultSet();
    const int32_t count = std::max<int32_t>(header_.record_count, 0);
    result_ = TryAllocArray<int32_t>(static_cast<size_t>(count));
    if (!result_) return Fail(kErrQueryNoMemEntries);
    result_size_ = count;
    std::fill_n(result_.get(), count, -1);
    live_count_ = 0;
    sorted_ = false;
  }

  const FieldCondition condition(column->type, column->width, op,
                                 ReadQueryValue(column->type, words.value), max_width_);
  if (const uint8_t* base = MappedForPass(result_size_)) {
    // The fields are tested in place; a record is read as Read would.
    const auto rs = static_cast<size_t>(header_.record_size);
    const auto field_offset = static_cast<size_t>(1 + column->offset);
    PassOutcome out{live_count_};
    condition.WithTest([&](const auto& test) {
      out = mode == QueryAnd ? MappedQueryPass<true>(base, rs, field_offset, result_.get(),
                                                     result_size_, live_count_, test)
                             : MappedQueryPass<false>(base, rs, field_offset, result_.get(),
                                                      result_size_, live_count_, test);
    });
    live_count_ = out.live;
    ReadTally tally;
    tally.last_live = out.last_live;
    tally.met_deleted = out.met_deleted;
    if (MapLost()) {
      ReleaseResultSet();
      return Fail(kErrReadIo);
    }
    Settle(tally);
    walk_pos_ = 0;
    last_query_ = text;
    return live_count_;
  }
  for (int32_t n = 0; n < result_size_; ++n) {
    const bool member = result_[n] != -1;
    if (mode == QueryAnd ? !member : member) continue;
    if (Read(n, row.get()) != 1) {
      if (last_error_ == kErrReadDeleted) continue;
      ReleaseResultSet();
      return -1;
    }
    const bool match = condition.Matches(row.get() + column->offset);
    if (match && mode != QueryAnd) {
      result_[n] = n;
      ++live_count_;
    } else if (!match && mode == QueryAnd) {
      result_[n] = -1;
      --live_count_;
    }
  }
  walk_pos_ = 0;
  last_query_ = text;
  return live_count_;
}

const uint8_t* TableFile::First(int32_t* record) { return Walk(0, record); }

const uint8_t* TableFile::Next(int32_t* record) {
  const int64_t start = int64_t{walk_pos_} + 1;
  return Walk(static_cast<int32_t>(std::min<int64_t>(start, INT32_MAX)), record);
}

// The walk position never goes further than one past the last entry, so
// repeated Next calls at the end keep returning none without counting up.
const uint8_t* TableFile::Walk(int32_t start, int32_t* record) {
  if (!result_ && QueryReset() < 0) return nullptr;
  if (live_count_ == 0) return nullptr;
  for (int32_t pos = std::min(start, result_size_);; ++pos) {
    walk_pos_ = pos;
    if (pos >= result_size_) return nullptr;
    const int32_t n = result_[pos];
    if (n == -1) continue;
    if (pos + kPrefetchAhead < static_cast<size_t>(result_size_)) {
      if (const uint8_t* stored = map_.Mapped(result_[pos + kPrefetchAhead])) {
        __builtin_prefetch(stored);
        __builtin_prefetch(stored + header_.record_size - 1);
      }
    }
    if (Read(n, record_buf_.get()) == 1) {
      if (record != nullptr) *record = n;
      return record_buf_.get();
    }
    // A member that cannot be read for another reason stays a member.
    if (last_error_ != kErrReadDeleted) return nullptr;
    result_[pos] = -1;
    --live_count_;
  }
}

}  // namespace mindwick
