// The statements of `mindwick-table exec`: one line of input each, run on
// one open TableFile, each printing exactly one line (a walk prints one line
// per row and then the count). The statements are a table of (first word,
// function); a new statement is one function and one row in that table.
// Used on one thread.
#ifndef MINDWICK_TOOLS_EXEC_STATEMENTS_H_
#define MINDWICK_TOOLS_EXEC_STATEMENTS_H_

#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/table_file.h"

namespace mindwick {

struct ExecContext {
  TableFile& table;
  std::ostream& out;
};

// One input line taken apart: the statement word, the words after it
// (split at spaces and TABs), and the text after the word with its leading
// blanks removed, for statements whose argument contains spaces.
struct StatementLine {
  std::string_view line;
  std::string_view word;
  std::vector<std::string_view> args;
  std::string_view rest;
};

// Runs a statement and prints its line(s); false when the arguments do not
// fit the statement, which then prints "?<TAB>line" instead.
using StatementFn = bool (*)(ExecContext& ctx, const StatementLine& statement);

struct Statement {
  std::string_view word;
  StatementFn run;
};

// Every statement, in the order --help lists them.
std::span<const Statement> Statements();

// Runs one line; a blank line prints nothing.
void RunStatementLine(ExecContext& ctx, std::string_view line);

// Runs every line of `in` on the table.
void RunExec(TableFile& table, std::istream& in, std::ostream& out);

// Helpers for statements.
// "-1<TAB>CODE<TAB>ErrorText(CODE)".
std::string FailureLine(int code);
// Prints the result of an operation that returns 0 (or a count) or -1.
void PrintResult(ExecContext& ctx, int result);
// A whole decimal integer with an optional '-', within int32.
bool ParseInt(std::string_view text, int32_t* value);

}  // namespace mindwick

#endif  // MINDWICK_TOOLS_EXEC_STATEMENTS_H_
