// Out of memory and unreadable records in the query engine, the sort and
// set statements: every out-of-memory code, and the state each leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "table/alloc.h"
#include "table/table_file.h"
#include "tests/query_fixture.h"
#include "tests/support/fault_file_system.h"
#include "tests/support/mem_file_system.h"

namespace mindwick::testing {
namespace {

using Records = std::vector<int32_t>;
using Step = std::function<int(TableFile&)>;

constexpr const char* kPath = "/t.db";

// A table of four reminders "d", "c", "b", "a" (records 0..3).
void MakeFourRows(MemFileSystem* fs) {
  // Creates the file only; the rows go in through a second handle opened on it. Both are gone on
  // return, so a test starts with its own handle.
  TableFile maker(fs);
  ASSERT_EQ(maker.Create(kPath, ReminderColumns()), 0);
  TableFile table(kPath, fs);
  // The messages run backwards, so sorting by Message must give 3, 2, 1, 0 and cannot be mistaken
  // for the original order.
  for (const char* m : {"d", "c", "b", "a"}) {
    RowBuilder row(table);
    row.Text("Message", m);
    ASSERT_EQ(table.Append(row.data()), 0);
  }
}

// Lists the entries in set order and keeps each -1, so a comparison checks places as well as
// members.
Records EntriesOf(const TableFile& t) {
  Records entries;
  for (int32_t i = 0; i < t.ResultSize(); ++i) entries.push_back(t.ResultEntry(i));
  return entries;
}

// One allocation failure: setup runs with memory available, then run must fail with code at the
// allocation that skip points to.
struct OomCase {
  const char* name;
  Step setup;
  int skip;  // successful allocations before the one that fails
  Step run;
  int code;
  bool has_set;  // whether a result set remains, and then its entries
  Records entries;
};

TEST(QueryFaultsTest, EveryOutOfMemoryCodeAndTheStateItLeaves) {
  const Step nothing = [](TableFile&) { return 0; };
  // Matches record 3 only. The set still has one entry per record, which gives {-1, -1, -1, 3}.
  const Step query_a = [](TableFile& t) { return t.Query("Message = a", QueryNew); };
  const Step select_all = [](TableFile& t) { return t.Query("Message != x", QueryNew); };
  const Step reset = [](TableFile& t) { return t.QueryReset(); };
  const Step sort = [](TableFile& t) { return t.Sort("Message"); };
  const Step update = [](TableFile& t) { return t.QueryUpdate("LastDayDone = 1"); };
  const Records all = {0, 1, 2, 3};
  const Records only_a = {-1, -1, -1, 3};
  // The value of skip picks the allocation. For a sort of a full set, 0 hits the first buffer, 1
  // and 2 the member list and order, and 3 the keys. Operations started without a set first build
  // one, hence 1001. A query that fails on its row keeps the old set, but one that fails on its
  // entries has already lost it. The reset that fails on its row leaves all four entries, deleted
  // record 1 among them.
  const OomCase cases[] = {
      {"reset: entries", query_a, 0, reset, 1001, false, {}},
      {"reset: row", [](TableFile& t) { return t.Delete(1); }, 1, reset, 1002, true, all},
      {"query: row", query_a, 0, [](TableFile& t) { return t.Query("Message = b", QueryNew); },
       1604, true, only_a},
      {"query and: row", query_a, 0, [](TableFile& t) { return t.Query("Message = b", QueryAnd); },
       1604, true, only_a},
      {"query: entries",
       query_a,
       1,
       [](TableFile& t) { return t.Query("Message = b", QueryNew); },
       1605,
       false,
       {}},
      {"walk: reset", nothing, 0, [](TableFile& t) { return t.First() ? 0 : -1; }, 1001, false, {}},
      {"sort: reset", nothing, 0, sort, 1001, false, {}},
      {"sort: first buffer", select_all, 0, sort, 1702, true, all},
      {"sort: member list", select_all, 1, sort, 1703, true, all},
      {"sort: member order", select_all, 2, sort, 1703, true, all},
      {"sort: keys", select_all, 3, sort, 1704, true, all},
      {"update: reset", nothing, 0, update, 1001, false, {}},
      {"update: row", query_a, 0, update, 2204, true, only_a},
      {"update: member map after a sort",
       [](TableFile& t) { return t.Query("Message != x", QueryNew) + t.Sort("Message"); },
       1,
       update,
       2204,
       true,
       {3, 2, 1, 0}},
  };
  for (const OomCase& c : cases) {
    SCOPED_TRACE(c.name);
    MemFileSystem fs;
    MakeFourRows(&fs);
    TableFile table(kPath, &fs);
    ASSERT_GE(c.setup(table), 0);
    // A failure must not change this mark: the set sorted in the last case stays sorted, and a
    // failed Sort does not claim an order.
    const bool sorted = table.Sorted();
    const std::vector<uint8_t> before = fs.GetFile(kPath);
    // Armed after the open and the setup, so skip counts only the allocations made by run.
    alloc_fault::FailAfter(c.skip);
    const int result = c.run(table);
    alloc_fault::Disarm();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(table.LastError(), c.code);
    EXPECT_EQ(table.HasResultSet(), c.has_set);
    if (c.has_set) {
      EXPECT_EQ(EntriesOf(table), c.entries);
      EXPECT_EQ(table.LiveCount(),
                static_cast<int32_t>(c.entries.size()) -
                    static_cast<int32_t>(std::count(c.entries.begin(), c.entries.end(), -1)));
    }
    EXPECT_EQ(table.Sorted(), sorted);
    // Even a failed QueryUpdate leaves the file as it was, because its buffers are obtained before
    // the first record is written.
    EXPECT_EQ(fs.GetFile(kPath), before);
  }
}

// A read that fails for another reason than a deleted record ends the scan
// with the read's code: a selection or order built past it would be wrong.
TEST(QueryFaultsTest, UnreadableRecordsEndTheOperation) {
  // The reset case deletes a record first, so that QueryReset has flags to read. The last three
  // cases begin with a set, and it must survive the failure.
  const struct {
    const char* name;
    Step setup;
    Step run;
    bool has_set;
  } cases[] = {
      {"reset", [](TableFile& t) { return t.Delete(0); },
       [](TableFile& t) { return t.QueryReset(); }, false},
      {"query", [](TableFile&) { return 0; },
       [](TableFile& t) { return t.Query("Message != x", QueryNew); }, false},
      {"sort", [](TableFile& t) { return t.QueryReset(); },
       [](TableFile& t) { return t.Sort("Message"); }, true},
      {"update", [](TableFile& t) { return t.QueryReset(); },
       [](TableFile& t) { return t.QueryUpdate("LastDayDone = 1"); }, true},
      {"walk", [](TableFile& t) { return t.QueryReset(); },
       [](TableFile& t) { return t.First() ? 0 : -1; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemFileSystem mem;
    MakeFourRows(&mem);
    // The rows were written straight to mem, so only the handle under test goes through the layer
    // that fails.
    FaultFileSystem faults(&mem);
    TableFile table(kPath, &faults);
    ASSERT_EQ(table.SetReadCache(0), 0);  // one read call per record
    ASSERT_GE(c.setup(table), 0);
    const int32_t live = table.LiveCount();
    const std::vector<uint8_t> before = mem.GetFile(kPath);
    // Armed after the setup, whose own reads have to succeed.
    faults.FailAt(FsOp::kRead, 0, -1);
    EXPECT_EQ(c.run(table), -1);
    faults.Disarm();
    // A deleted record gives 1202 and is merely passed over; 1203 is a failed read and has to stop
    // the scan.
    EXPECT_EQ(table.LastError(), 1203);
    EXPECT_EQ(table.HasResultSet(), c.has_set);
    if (c.has_set) {
      EXPECT_EQ(table.LiveCount(), live);  // no member was dropped
    }
    EXPECT_FALSE(table.Sorted());
    // Compared in the file system beneath the failing one, which shows that no record was changed
    // before the scan stopped.
    EXPECT_EQ(mem.GetFile(kPath), before);
  }
}

}  // namespace
}  // namespace mindwick::testing
