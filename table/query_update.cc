// QueryUpdate: applies one set statement to every member of the result set,
// in ascending record-number order. Each run of adjacent live members that the
// read cache holds is rewritten in the cache (write-through) and written and
// flushed with one call before the next run is read, so a failure leaves a
// prefix of the members rewritten and the rest as they were. The statement
// waits for the disk once, at its end (durable_change.h), also after a failure
// part-way, so that the prefix it reports written is there. A statement is checked completely
// (words, operator, column, and an integer division by 0) before anything is reset or written.
#include <algorithm>
#include <cerrno>

#include "table/alloc.h"
#include "table/date_time_math.h"
#include "table/durable_change.h"
#include "table/error_text.h"
#include "table/set_operation.h"
#include "table/statement_words.h"
#include "table/table_file.h"

namespace mindwick {

int TableFile::QueryUpdate(const char* statement) {
  bool wrote = false;
  const int result = ApplySetStatement(statement, &wrote);
  if (wrote && file_ && !EndChange(*file_)) {
    const int os_error = errno;
    DropCache();
    // A failure part-way keeps its own code; a sync failure is a write's.
    return result < 0 ? result : Fail(kErrWriteIo, os_error);
  }
  return result;
}

int TableFile::ApplySetStatement(const char* statement, bool* wrote) {
  if (statement == nullptr || statement[0] == '\0') return Fail(kErrUpdateStatement);
  StatementWords words;
  if (SplitStatement(statement, &words) != SplitResult::kOk) return Fail(kErrUpdateStatement);
  const int op = FindSetOperator(words.op.c_str());
  if (op < 0) return Fail(kErrUpdateStatement);
  const ColumnDesc* column = words.column.empty() ? nullptr : FindColumn(words.column.c_str());
  if (column == nullptr) return Fail(kErrUpdateColumn);
  if (column->type == ColString && op != SetAssign) return Fail(kErrUpdateStringOnly);
  const SetValue value = ReadSetValue(column->type, words.value);
  if (DividesByZero(column->type, op, value)) return Fail(kErrUpdateStatement);
  if (RefuseChangeIfReadOnly(kErrWriteIo) != 0) return -1;

  if (last_query_.empty() && QueryReset() < 0) return -1;
  // A query that failed for lack of memory leaves no result set behind its
  // last text: nothing is selected, and nothing may be rewritten.
  if (!result_) return 0;

  auto row = TryAllocArray<uint8_t>(static_cast<size_t>(header_.record_size));
  if (!row) return Fail(kErrUpdateNoMem);
  // After a sort the entries no longer sit at their record numbers; a map of
  // the members gives the ascending record-number order back.
  std::unique_ptr<uint8_t[]> is_member;
  if (sorted_) {
    is_member = TryAllocArray<uint8_t>(static_cast<size_t>(result_size_));
    if (!is_member) return Fail(kErrUpdateNoMem);
    for (int32_t pos = 0; pos < result_size_; ++pos) {
      const int32_t n = result_[pos];
      if (n >= 0 && n < result_size_) is_member[n] = 1;
    }
  }

  auto member = [&](int32_t n) { return is_member ? is_member[n] != 0 : result_[n] != -1; };
  const int rs = header_.record_size;
  int count = 0;
  for (int32_t n = 0; n < result_size_; ++n) {
    if (!member(n)) continue;
    if (CacheCapacity() == 0) {
      // Without a cache that holds a record: one record at a time.
      if (Read(n, row.get()) != 1) {
        if (last_error_ == kErrReadDeleted) continue;
        return -1;
      }
      ApplySetOperator(row.get() + column->offset, column->type, column->width, op, value);
      *wrote = true;
      if (WriteRow(n, row.get()) != 0) return -1;
      ++count;
      continue;
    }
    if (n >= header_.record_count) return Fail(kErrReadNumber);
    if (CachedRecord(n) == nullptr && LoadCache(n) != 0) return -1;
    if (CachedRecord(n)[0] == kDeletedFlag) {
      Fail(kErrReadDeleted);  // as a Read of it would have said
      continue;
    }
    // The run: this member and the live members right after it that the
    // cache holds, rewritten in the cache and written with one call. A
    // crash before the call leaves them all old, after it all new.
    int32_t last = n;
    while (last + 1 < result_size_ && member(last + 1)) {
      const uint8_t* next = CachedRecord(last + 1);
      if (next == nullptr || next[0] == kDeletedFlag) break;
      ++last;
    }
    uint8_t* run = CachedRecord(n);
    for (int32_t r = n; r <= last; ++r) {
      uint8_t* stored = run + static_cast<size_t>(r - n) * rs;
      stored[0] = kLiveFlag;
      ApplySetOperator(stored + 1 + column->offset, column->type, column->width, op, value);
    }
    const auto bytes = static_cast<size_t>(last - n + 1) * static_cast<size_t>(rs);
    *wrote = true;
    const bool written = file_->WriteAt(RecordOffset(n), run, bytes) && file_->Flush();
    const int os_error = errno;
    NoteWrite();  // the run was read under the current count, so it stays
    if (!written) {
      // The cached run is new, the file's unknown.
      DropCache();
      return Fail(kErrWriteIo, os_error);
    }
    current_ = last;
    count += last - n + 1;
    n = last;
  }
  return count;
}

}  // namespace mindwick
