// QueryUpdate: set statements over the members of the result set.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "table/alloc.h"
#include "table/table_file.h"
#include "tests/query_fixture.h"
#include "tests/support/fault_file_system.h"

namespace mindwick::testing {
namespace {

using Records = std::vector<int32_t>;
using Parts = std::vector<int>;

// Checks which stored records a set statement rewrites, what it computes for them and what is left
// after a refusal or a failed write. The tests on the fixture start from a table without records,
// append their own, choose members with Query or Sort, call QueryUpdate and read the rows back
// through the helpers here. Several tests open a second handle on the same file to see how
// QueryUpdate acts when that handle has run no query. The write failure test builds its own file
// systems instead.
class QueryUpdateTest : public QueryTableTest {
 protected:
  void SetUp() override { MakeTable(ReminderColumns()); }

  // Reading through table_ also makes the record its current one, so a test has to check
  // table_->CurrentRecord() before it calls any of these helpers. The buffer must hold a full row
  // of RowSize() bytes.
  std::vector<uint8_t> Row(int32_t record) {
    std::vector<uint8_t> row(static_cast<size_t>(table_->RowSize()));
    EXPECT_EQ(table_->Read(record, row.data()), 1);
    return row;
  }
  Parts DateOfRecord(int32_t record) { return DateOf(*table_, Row(record).data(), "Date"); }
  Parts TimeOfRecord(int32_t record) { return TimeOf(*table_, Row(record).data(), "Time"); }
  int64_t IntOfRecord(int32_t record, const char* column) {
    return IntOf(*table_, Row(record).data(), column);
  }
};

TEST_F(QueryUpdateTest, RewritesExactlyTheLastQuerysMembers) {
  // Frequency runs 1, 2, 1, 2, 1, so records 0, 2 and 4 would match the query below. The last
  // argument starts LastDayDone at 7, which shows up any record that was not rewritten.
  for (int i = 0; i < 5; ++i) AddReminder("m", 2000, 1, 1, 9, 0, i % 2 + 1, 7);
  ASSERT_EQ(table_->Delete(4), 0);
  ASSERT_EQ(table_->Query("Frequency = 1", QueryNew), 2);  // 0, 2 (4 is deleted)
  ASSERT_NE(table_->First(), nullptr);
  EXPECT_EQ(table_->QueryUpdate("LastDayDone = 0"), 2);
  EXPECT_EQ(IntOfRecord(0, "LastDayDone"), 0);
  EXPECT_EQ(IntOfRecord(1, "LastDayDone"), 7);
  EXPECT_EQ(IntOfRecord(2, "LastDayDone"), 0);
  EXPECT_EQ(IntOfRecord(3, "LastDayDone"), 7);
  // The set, its walk position and the last query text are left as they were.
  EXPECT_EQ(Entries(), (Records{0, -1, 2, -1, -1}));
  EXPECT_EQ(table_->WalkPosition(), 0);
  EXPECT_EQ(table_->LastQueryText(), "Frequency = 1");

  // With no query since the last reset, every live record.
  ASSERT_EQ(table_->QueryReset(), 4);
  EXPECT_EQ(table_->QueryUpdate("LastDayDone = 3"), 4);
  // The set above left 3 in the live records, so adding 1 through this second handle makes the 4
  // read at the end.
  TableFile fresh(kPath, &fs_);
  EXPECT_EQ(fresh.QueryUpdate("LastDayDone + 1"), 4);  // no query at all: reset first
  EXPECT_EQ(fresh.LastQueryText(), "");
  EXPECT_EQ(fresh.LiveCount(), 4);
  EXPECT_EQ(fresh.CurrentRecord(), 3);  // the last record rewritten
  EXPECT_EQ(IntOfRecord(3, "LastDayDone"), 4);
}

// An operand is split into fields: year * 65536 + month * 256 + day for dates, hour * 65536 +
// minute * 256 + second for times. Each field is added or subtracted on its own and the result is
// then normalized. January 31 plus 256 is February 31, which in 1999 becomes March 3. Time + 3600
// adds 14 minutes and 16 seconds, since 3600 = 14 * 256 + 16. Time - 60 at 10:00:30 gives -30
// seconds, hence 09:59:30. Times wrap at midnight without moving the date, and * or / leaves both
// types unchanged.
TEST_F(QueryUpdateTest, DateAndTimeArithmeticOnStoredRecords) {
  const struct {
    Parts date;  // y m d
    Parts time;  // h m s
    const char* statement;
    Parts expected_date;
    Parts expected_time;
  } cases[] = {
      {{2000, 2, 29}, {9, 0, 0}, "Date + 65536", {2001, 3, 1}, {9, 0, 0}},
      {{2004, 2, 29}, {9, 0, 0}, "Date + 65536", {2005, 3, 1}, {9, 0, 0}},
      {{1999, 2, 28}, {9, 0, 0}, "Date + 65536", {2000, 2, 28}, {9, 0, 0}},
      {{1999, 1, 31}, {9, 0, 0}, "Date + 256", {1999, 3, 3}, {9, 0, 0}},
      {{2000, 1, 1}, {9, 0, 0}, "Date - 1", {1999, 12, 31}, {9, 0, 0}},
      {{1999, 2, 15}, {9, 0, 0}, "Date + 2816", {2000, 1, 15}, {9, 0, 0}},
      {{1999, 12, 15}, {9, 0, 0}, "Date + 3072", {2000, 12, 15}, {9, 0, 0}},
      {{1999, 6, 15}, {9, 0, 0}, "Date * 2", {1999, 6, 15}, {9, 0, 0}},
      {{1999, 6, 15}, {9, 0, 0}, "Date / 0", {1999, 6, 15}, {9, 0, 0}},
      {{1990, 1, 1}, {9, 0, 0}, "Date = 131009567", {1999, 12, 31}, {9, 0, 0}},
      {{1999, 1, 1}, {10, 0, 0}, "Time + 3600", {1999, 1, 1}, {10, 14, 16}},
      {{1999, 1, 1}, {23, 30, 0}, "Time + 65536", {1999, 1, 1}, {0, 30, 0}},
      {{1999, 1, 1}, {10, 0, 30}, "Time - 60", {1999, 1, 1}, {9, 59, 30}},
      {{1999, 1, 1}, {10, 1, 0}, "Time - 60", {1999, 1, 1}, {10, 0, 0}},
      {{1999, 1, 1}, {10, 1, 0}, "Time =", {1999, 1, 1}, {0, 0, 0}},  // missing value: 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    const int32_t record = AddReminder("m", c.date[0], c.date[1], c.date[2], c.time[0], c.time[1]);
    // AddReminder was given no seconds, so the row is written again with them; the case that
    // starts at 10:00:30 depends on this.
    RowBuilder row(*table_);
    row.Text("Message", "m")
        .Date("Date", c.date[0], c.date[1], c.date[2])
        .Time("Time", c.time[0], c.time[1], c.time[2]);
    ASSERT_EQ(table_->Write(record, row.data()), 0);
    ASSERT_EQ(table_->Query("Message = m", QueryNew), 1);
    EXPECT_EQ(table_->QueryUpdate(c.statement), 1);  // rewritten and counted
    EXPECT_EQ(DateOfRecord(record), c.expected_date);
    EXPECT_EQ(TimeOfRecord(record), c.expected_time);
    // Renames the finished record so that the next case's query for "m" again finds exactly one;
    // the records of earlier cases stay in the table.
    RowBuilder done(*table_);
    done.Text("Message", "done");
    ASSERT_EQ(table_->Write(record, done.data()), 0);
  }
}

TEST_F(QueryUpdateTest, IntegersWrapAndTextsAreSetPadded) {
  const int32_t r = AddReminder("old text that is long", 2000, 1, 1, 9, 0, 100);
  EXPECT_EQ(table_->QueryUpdate("Frequency + 200"), 1);
  // 100 + 200 = 300, and the one-byte column keeps 300 - 256 = 44.
  EXPECT_EQ(IntOfRecord(r, "Frequency"), 44);
  EXPECT_EQ(table_->QueryUpdate("Frequency = -128"), 1);
  // The quotient 128 is one above the largest signed byte, so it comes back as -128.
  EXPECT_EQ(table_->QueryUpdate("Frequency / -1"), 1);  // wraps like the others
  EXPECT_EQ(IntOfRecord(r, "Frequency"), -128);

  EXPECT_EQ(table_->QueryUpdate("Message = hello"), 1);
  const std::vector<uint8_t> row = Row(r);
  const int offset = table_->Column(1).offset;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(row.data() + offset), 5), "hello");
  // The column is 128 bytes wide and held a longer text. Every byte after the new five must be
  // zero, or the tail of the old text would remain in the row.
  for (int i = 5; i < 128; ++i) EXPECT_EQ(row[static_cast<size_t>(offset + i)], 0) << i;
}

TEST_F(QueryUpdateTest, RefusedStatementsChangeNothing) {
  AddReminder("a", 2000, 1, 1, 9, 0, 100);
  AddReminder("b", 2000, 1, 1, 9, 0, 100);
  TableFile fresh(kPath, &fs_);  // no result set yet: a refusal must not build one
  const std::vector<uint8_t> before = FileBytes();
  const std::string long_word(32, '1');
  const struct {
    const char* statement;
    int code;
  } cases[] = {
      {"", 2201},
      {"Date ^ 5", 2201},
      {"Date == 5", 2201},
      {"Date", 2201},  // no operator
      {"Frequency / 0", 2201},
      {"Frequency / 256", 2201},  // the operand keeps its low 8 bits: 0
      {"date = 0", 2202},
      {"Nope = 0", 2202},
      {"Message + x", 2203},
      {"Message / x", 2203},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    EXPECT_EQ(fresh.QueryUpdate(c.statement), -1);
    EXPECT_EQ(fresh.LastError(), c.code);
    EXPECT_FALSE(fresh.HasResultSet());
  }
  EXPECT_EQ(fresh.QueryUpdate(nullptr), -1);
  EXPECT_EQ(fresh.LastError(), 2201);
  // A word may have at most 31 characters. QueryUpdate reports a longer word or text as 2201,
  // unlike Query, which has 1608 for it.
  EXPECT_EQ(fresh.QueryUpdate(("Frequency = " + long_word).c_str()), -1);
  EXPECT_EQ(fresh.LastError(), 2201);
  // "Frequency = 1" has 13 characters, so 243 spaces make 256, one too many; the 242 used further
  // down make 255.
  EXPECT_EQ(fresh.QueryUpdate(("Frequency = 1" + std::string(243, ' ')).c_str()), -1);
  EXPECT_EQ(fresh.LastError(), 2201);
  EXPECT_FALSE(fresh.HasResultSet());
  EXPECT_EQ(FileBytes(), before);
  // 255 characters and a word of 31 still make a statement.
  EXPECT_EQ(fresh.QueryUpdate(("Frequency = 1" + std::string(242, ' ')).c_str()), 2);
  EXPECT_EQ(fresh.QueryUpdate(("Message = " + std::string(31, 'x')).c_str()), 2);
}

TEST_F(QueryUpdateTest, SortedMembersAreRewrittenInRecordNumberOrder) {
  for (const char* m : {"d", "c", "b", "a"}) AddReminder(m);
  ASSERT_EQ(table_->Query("Message != c", QueryNew), 3);
  ASSERT_EQ(table_->Sort("Message"), 0);
  // Sorting moves members only among the positions that held members. Records 3 (a), 2 (b) and 0
  // (d) fill positions 0, 2 and 3, and the gap left by record 1 stays at position 1.
  ASSERT_EQ(Entries(), (Records{3, -1, 2, 0}));
  EXPECT_EQ(table_->QueryUpdate("LastDayDone = 5"), 3);
  EXPECT_EQ(table_->CurrentRecord(), 3);  // ascending: the highest number last
  EXPECT_EQ(IntOfRecord(1, "LastDayDone"), 0);
  for (int32_t r : {0, 2, 3}) EXPECT_EQ(IntOfRecord(r, "LastDayDone"), 5) << r;
  EXPECT_EQ(Entries(), (Records{3, -1, 2, 0}));
}

TEST_F(QueryUpdateTest, NothingIsRewrittenWhenTheLastQueryLeftNoSet) {
  AddReminder("a");
  AddReminder("b");
  ASSERT_EQ(table_->Query("Message = a", QueryNew), 1);
  alloc_fault::FailAfter(1);  // the new query's entry array
  // Running out of memory here loses the earlier set as well, whereas a query refused for its text
  // or mode keeps it.
  ASSERT_EQ(table_->Query("Message = b", QueryNew), -1);
  alloc_fault::Disarm();
  ASSERT_EQ(table_->LastError(), 1605);
  ASSERT_FALSE(table_->HasResultSet());
  const std::vector<uint8_t> before = FileBytes();
  // A handle that never ran a query would reset first and rewrite both records. After a failed
  // query the missing set counts as empty instead, so the result is 0 and not an error.
  EXPECT_EQ(table_->QueryUpdate("Message = z"), 0);
  EXPECT_EQ(FileBytes(), before);
}

TEST(QueryUpdateFaultTest, AFailedRewriteKeepsTheEarlierOnes) {
  // Five records, the middle one deleted. With the read cache each run of
  // adjacent live records is one write (records 0-1, then 3-4); without it
  // each record is two (flag and data). Either way the failure leaves the
  // records before it rewritten and the rest untouched.
  struct Case {
    int cache_kb;
    // Counts from 0, starting at the FailAt call, so the writes made by the appends and the delete
    // do not matter. With the cache, write 1 is the run 3-4. Without it, records 0 and 1 use
    // writes 0 to 3, and write 4 is the first one for record 3.
    int failing_write;
  };
  for (const Case c : {Case{TableFile::kDefaultCacheKb, 1}, Case{0, 4}}) {
    MemFileSystem mem;
    FaultFileSystem faults(&mem);
    TableFile maker(&mem);
    ASSERT_EQ(maker.Create("/t.db", ReminderColumns()), 0);
    TableFile table("/t.db", &faults);
    for (int i = 0; i < 5; ++i) {
      RowBuilder row(table);
      row.Text("Message", "m");
      ASSERT_EQ(table.Append(row.data()), 0);
    }
    ASSERT_EQ(table.Delete(2), 0);
    ASSERT_EQ(table.SetReadCache(c.cache_kb), 0);
    faults.FailAt(FsOp::kWrite, c.failing_write);
    EXPECT_EQ(table.QueryUpdate("LastDayDone = 9"), -1) << c.cache_kb;
    EXPECT_EQ(table.LastError(), 1304) << c.cache_kb;
    faults.Disarm();
    // A new handle on the underlying file system sees what was really stored, not what the failed
    // handle may still hold in its cache.
    TableFile check("/t.db", &mem);
    std::vector<uint8_t> row(static_cast<size_t>(check.RowSize()));
    std::vector<int64_t> values;
    for (int32_t r : {0, 1, 3, 4}) {
      ASSERT_EQ(check.Read(r, row.data()), 1);
      values.push_back(IntOf(check, row.data(), "LastDayDone"));
    }
    EXPECT_EQ(values, (std::vector<int64_t>{9, 9, 0, 0})) << c.cache_kb;
  }
}

}  // namespace
}  // namespace mindwick::testing
