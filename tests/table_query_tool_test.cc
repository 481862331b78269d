// The exec statements of the query engine, the sort and set statements.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "table/table_file.h"
#include "tests/query_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/exec_statements.h"

namespace mindwick::testing {
namespace {

// Runs scripts of exec statements through RunExec against a small table on disk and compares the
// complete printed text. SetUp stores three records and drops its handle, then Run opens the same
// path again for each script. Within one script the result set, the sort mark and the stored
// changes carry over from line to line, so the order of the statements decides what each one
// prints.
class QueryToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TableFile table;
    ASSERT_EQ(table.Create(path_, ReminderColumns()), 0);
    ASSERT_EQ(table.Open(path_), 0);
    const struct {
      const char* message;
      int day;
      int hour;
    } rows[] = {{"milk", 3, 9}, {"Apple", 1, 8}, {"bread", 2, 9}};
    for (const auto& r : rows) {
      RowBuilder row(table);
      // Append order numbers the records 0 milk, 1 Apple, 2 bread. That is not their text order,
      // so a walk after a sort looks different from one after a reset.
      row.Int("Frequency", 1).Text("Message", r.message).Date("Date", 2000, 7, r.day);
      row.Time("Time", r.hour, 30, 0);
      ASSERT_EQ(table.Append(row.data()), 0);
    }
  }

  std::string Run(const std::string& script) {
    TableFile table(path_);
    std::istringstream in(script);
    std::ostringstream out;
    RunExec(table, in, out);
    return out.str();
  }

  // Must stay declared before path_, whose initializer calls dir_.File; members are initialized in
  // declaration order.
  TempDir dir_;
  std::string path_ = dir_.File("t.db");
};

// The AND drops Apple because 08:30:00 is not later than 083000. Adding 65536 to Time adds one
// hour, so bread at 09:30:00 is last walked as toast at 10:30:00. A failed statement prints -1,
// its code and its text, and the script goes on: after the failed sort the update still counts 3
// members.
TEST_F(QueryToolTest, StatementsPrintResultsRowsOrFailures) {
  EXPECT_EQ(Run("next\n"
                "query new Message contains  L\n"
                "walk\n"
                "query and Time > 083000\n"
                "first\n"
                "next\n"
                "query or\n"
                "reset\n"
                "sort Message\n"
                "walk\n"
                "query and Message = x\n"
                "sort message\n"
                "update Time + 65536\n"
                "query new Date = 20000702\n"
                "update Message = toast\n"
                "update Message + x\n"
                "update\n"
                "walk\n"
                "query new Message = " +
                std::string(32, 'x') + "\n"),
            // Next with no set resets first and starts at position 1.
            "@1\t1\tApple\t2000-07-01\t08:30:00\t0\t0\n"
            "2\n"
            "@0\t1\tmilk\t2000-07-03\t09:30:00\t0\t0\n"
            "@1\t1\tApple\t2000-07-01\t08:30:00\t0\t0\n"
            "2\n"
            "1\n"
            "@0\t1\tmilk\t2000-07-03\t09:30:00\t0\t0\n"
            "none\n"
            "3\n"  // query or without text: a reset
            "3\n"
            "0\n"
            "@1\t1\tApple\t2000-07-01\t08:30:00\t0\t0\n"
            "@2\t1\tbread\t2000-07-02\t09:30:00\t0\t0\n"
            "@0\t1\tmilk\t2000-07-03\t09:30:00\t0\t0\n"
            "3\n"
            "-1\t1601\tQuery error - can't query after SORT\n"
            "-1\t1701\tSort error - invalid column name\n"
            "3\n"
            "1\n"
            "1\n"
            "-1\t2203\tQueryUpdate error - can only SET strings\n"
            "-1\t2201\tQueryUpdate error - invalid set statement\n"
            "@2\t1\ttoast\t2000-07-02\t10:30:00\t0\t0\n"
            "1\n"
            "-1\t1608\tQuery error - word or text too long\n");
}

// A missing or unknown mode and a wrong number of words are echoed after a question mark, without
// an error code. A bare update is different: it fails with 2201.
TEST_F(QueryToolTest, MalformedStatementsAreEchoed) {
  EXPECT_EQ(Run("query\n"
                "query maybe Message = x\n"
                "reset now\n"
                "first 1\n"
                "walk all\n"
                "sort\n"
                "sort Message Date\n"),
            "?\tquery\n"
            "?\tquery maybe Message = x\n"
            "?\treset now\n"
            "?\tfirst 1\n"
            "?\twalk all\n"
            "?\tsort\n"
            "?\tsort Message Date\n");
}

}  // namespace
}  // namespace mindwick::testing
