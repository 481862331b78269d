// The exec statements of the query engine, the sort and set statements:
// query new|and|or [TEXT], reset, first, next, walk, sort COLUMN and update
// STATEMENT. Each prints the operation's result or the failure line; a row
// prints as "@RECNO" and its fields. Listed in the statement table of
// exec_statements.cc. Used on one thread.
#ifndef MINDWICK_TOOLS_QUERY_STATEMENTS_H_
#define MINDWICK_TOOLS_QUERY_STATEMENTS_H_

#include "tools/exec_statements.h"

namespace mindwick {

bool RunQueryStatement(ExecContext& ctx, const StatementLine& statement);
bool RunResetStatement(ExecContext& ctx, const StatementLine& statement);
bool RunFirstStatement(ExecContext& ctx, const StatementLine& statement);
bool RunNextStatement(ExecContext& ctx, const StatementLine& statement);
bool RunWalkStatement(ExecContext& ctx, const StatementLine& statement);
bool RunSortStatement(ExecContext& ctx, const StatementLine& statement);
bool RunUpdateStatement(ExecContext& ctx, const StatementLine& statement);

}  // namespace mindwick

#endif  // MINDWICK_TOOLS_QUERY_STATEMENTS_H_
