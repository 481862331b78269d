// The record statements of the exec language and the line dispatcher.
#include "tools/exec_statements.h"

#include <charconv>

#include "table/table_file.h"
#include "tools/field_format.h"
#include "tools/query_statements.h"

namespace mindwick {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The views point into the caller's buffer, so the result must not outlive it. For "query new  a
// b" the word is "query", args are "new", "a" and "b", and rest is "new  a b" with its double
// blank kept.
StatementLine Split(std::string_view line) {
  StatementLine s;
  s.line = line;
  size_t i = 0;
  bool first = true;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Trailing blanks end here; without this test they would add an empty word to args.
    if (i == line.size()) break;
    size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    const std::string_view word = line.substr(i, end - i);
    if (first) {
      s.word = word;
      size_t r = end;
      while (r < line.size() && IsBlank(line[r])) ++r;
      s.rest = line.substr(r);
      first = false;
    } else {
      s.args.push_back(word);
    }
    i = end;
  }
  return s;
}

// read N: "1<TAB>fields" or the failure line.
bool RunRead(ExecContext& ctx, const StatementLine& s) {
  int32_t record = 0;
  if (s.args.size() != 1 || !ParseInt(s.args[0], &record)) return false;
  // The max keeps a negative row size from becoming a huge size_t, and the extra byte keeps the
  // vector from being empty, so data() is a real pointer even when the row size is 0.
  std::vector<uint8_t> row(static_cast<size_t>(std::max(ctx.table.RowSize(), 0)) + 1);
  const int result = ctx.table.Read(record, row.data());
  if (result < 0) {
    ctx.out << FailureLine(ctx.table.LastError()) << '\n';
  } else {
    ctx.out << result << FormatFields(ctx.table, row.data()) << '\n';
  }
  return true;
}

bool RunDelete(ExecContext& ctx, const StatementLine& s) {
  int32_t record = 0;
  // Returning false before the table is touched means a malformed line changes nothing and is
  // echoed with "?".
  if (s.args.size() != 1 || !ParseInt(s.args[0], &record)) return false;
  PrintResult(ctx, ctx.table.Delete(record));
  return true;
}

bool RunCache(ExecContext& ctx, const StatementLine& s) {
  int32_t kilobytes = 0;
  if (s.args.size() != 1 || !ParseInt(s.args[0], &kilobytes)) return false;
  PrintResult(ctx, ctx.table.SetReadCache(kilobytes));
  return true;
}

bool RunError(ExecContext& ctx, const StatementLine& s) {
  if (!s.args.empty()) return false;
  const int code = ctx.table.LastError();
  ctx.out << code << '\t' << ErrorText(code) << '\n';
  return true;
}

// compress: rewrites the table without its deleted records and reopens it.
bool RunCompress(ExecContext& ctx, const StatementLine& s) {
  if (!s.args.empty()) return false;
  PrintResult(ctx, ctx.table.Compress());
  return true;
}

// One statement per line, so that each new statement is a one-line change.
// clang-format off
constexpr Statement kStatements[] = {
    {"read", RunRead},
    {"delete", RunDelete},
    {"cache", RunCache},
    {"error", RunError},
    {"compress", RunCompress},
    {"query", RunQueryStatement},
    {"reset", RunResetStatement},
    {"first", RunFirstStatement},
    {"next", RunNextStatement},
    {"walk", RunWalkStatement},
    {"sort", RunSortStatement},
    {"update", RunUpdateStatement},
};
// clang-format on

}  // namespace

std::span<const Statement> Statements() { return kStatements; }

std::string FailureLine(int code) { return "-1\t" + std::to_string(code) + "\t" + ErrorText(code); }

// The error code is fetched here, not passed in, so call this right after the operation, with no
// other table call between.
void PrintResult(ExecContext& ctx, int result) {
  if (result < 0) {
    ctx.out << FailureLine(ctx.table.LastError()) << '\n';
  } else {
    ctx.out << result << '\n';
  }
}

bool ParseInt(std::string_view text, int32_t* value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  // Requiring ptr to reach the end refuses "12x", though *value is already 12 by then; 3000000000
  // fails as out of range. Use *value only when this returns true.
  return ec == std::errc() && ptr == end;
}

void RunStatementLine(ExecContext& ctx, std::string_view line) {
  // getline removes only the newline, so input with CRLF endings keeps a '\r' that would turn
  // "next" into an unknown word.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const StatementLine s = Split(line);
  if (s.word.empty()) return;
  for (const Statement& st : kStatements) {
    if (st.word == s.word) {
      // Wrong arguments and an unknown word give the same "?" line, so each line that is not blank
      // gets an answer.
      if (!st.run(ctx, s)) ctx.out << "?\t" << line << '\n';
      return;
    }
  }
  ctx.out << "?\t" << line << '\n';
}

// One context serves all lines, so a query or position set on the table by one statement is still
// there for the next.
void RunExec(TableFile& table, std::istream& in, std::ostream& out) {
  ExecContext ctx{table, out};
  std::string line;
  while (std::getline(in, line)) {
    RunStatementLine(ctx, line);
    // Lets a program at the other end of a pipe read each answer before it sends its next line.
    out.flush();
  }
}

}  // namespace mindwick
