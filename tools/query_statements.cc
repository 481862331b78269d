/*
 * Parses the arguments of the query, row and sort statements and runs each on the table in the
 * context. The selection and the current row live in that table, not here, so the order of the
 * input lines matters. A handler returns false only before it has called the table.
 */
#include "tools/query_statements.h"

#include <string>

#include "tools/field_format.h"

namespace mindwick {
namespace {

void PrintRow(ExecContext& ctx, const uint8_t* row, int32_t record) {
  if (row == nullptr) {
    ctx.out << "none\n";
  } else {
    ctx.out << '@' << record << FormatFields(ctx.table, row) << '\n';
  }
}

// Must accept the same blanks as Split, because rest keeps the run of blanks between the mode word
// and the text.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// query new|and|or [TEXT]: TEXT is everything after the mode word, spaces
// included; without it the null text is passed (a reset).
bool RunQueryStatement(ExecContext& ctx, const StatementLine& s) {
  if (s.args.empty()) return false;
  int mode;
  if (s.args[0] == "new") {
    mode = QueryNew;
  } else if (s.args[0] == "and") {
    mode = QueryAnd;
  } else if (s.args[0] == "or") {
    mode = QueryOr;
  } else {
    return false;
  }
  // rest begins at args[0], so its length cuts off the mode word: "or  a b" leaves "  a b", then
  // "a b".
  std::string_view text = s.rest.substr(s.args[0].size());
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  // A view has no terminating zero, so the text is copied before c_str is passed on.
  const std::string owned(text);
  PrintResult(ctx, ctx.table.Query(owned.empty() ? nullptr : owned.c_str(), mode));
  return true;
}

bool RunResetStatement(ExecContext& ctx, const StatementLine& s) {
  if (!s.args.empty()) return false;
  PrintResult(ctx, ctx.table.QueryReset());
  return true;
}

bool RunFirstStatement(ExecContext& ctx, const StatementLine& s) {
  if (!s.args.empty()) return false;
  int32_t record = -1;
  const uint8_t* row = ctx.table.First(&record);
  PrintRow(ctx, row, record);
  return true;
}

bool RunNextStatement(ExecContext& ctx, const StatementLine& s) {
  if (!s.args.empty()) return false;
  int32_t record = -1;
  const uint8_t* row = ctx.table.Next(&record);
  PrintRow(ctx, row, record);
  return true;
}

// Starts again at First and moves the same position that first and next use.
bool RunWalkStatement(ExecContext& ctx, const StatementLine& s) {
  if (!s.args.empty()) return false;
  int32_t record = -1;
  int rows = 0;
  for (const uint8_t* row = ctx.table.First(&record); row != nullptr;
       row = ctx.table.Next(&record)) {
    PrintRow(ctx, row, record);
    ++rows;
  }
  // With no rows the answer is just "0", without the "none" that first prints.
  ctx.out << rows << '\n';
  return true;
}

bool RunSortStatement(ExecContext& ctx, const StatementLine& s) {
  if (s.args.size() != 1) return false;
  const std::string column(s.args[0]);
  PrintResult(ctx, ctx.table.Sort(column.c_str()));
  return true;
}

// update STATEMENT: the rest of the line, passed as it is (empty included).
bool RunUpdateStatement(ExecContext& ctx, const StatementLine& s) {
  // There is no argument check, so a bare "update" reaches the table as an empty string.
  const std::string statement(s.rest);
  PrintResult(ctx, ctx.table.QueryUpdate(statement.c_str()));
  return true;
}

}  // namespace mindwick
