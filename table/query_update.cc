// QueryUpdate: applies one set statement to every member of the result set,
// in ascending record-number order, rewriting and flushing each record before
// the next is read. A statement is checked completely (words, operator,
// column, and an integer division by 0) before anything is reset or written.
#include <algorithm>

#include "table/alloc.h"
#include "table/date_time_math.h"
#include "table/error_text.h"
#include "table/set_operation.h"
#include "table/statement_words.h"
#include "table/table_file.h"

namespace mindwick {

int TableFile::QueryUpdate(const char* statement) {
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

  int count = 0;
  for (int32_t n = 0; n < result_size_; ++n) {
    if (is_member ? is_member[n] == 0 : result_[n] == -1) continue;
    if (Read(n, row.get()) != 1) {
      if (last_error_ == kErrReadDeleted) continue;
      return -1;
    }
    ApplySetOperator(row.get() + column->offset, column->type, column->width, op, value);
    if (Update(row.get()) != 0) return -1;
    ++count;
  }
  return count;
}

}  // namespace mindwick
