// Sort: the stable ascending order of one column, among member positions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "table/table_file.h"
#include "tests/query_fixture.h"

namespace mindwick::testing {
namespace {

using Records = std::vector<int32_t>;

// Sorts small tables by one column and checks what moves and what stays. Reminders are appended
// first, so record numbers count up from 0; after the sort a test compares record numbers, in walk
// order with WalkAll or by position with Entries, where -1 marks a place without a member. The
// result set, its sorted mark and the walk position belong to the table handle, so they carry over
// from call to call within a test.
class SortTest : public QueryTableTest {
 protected:
  void SetUp() override { MakeTable(ReminderColumns()); }

  std::vector<std::string> WalkMessages() {
    std::vector<std::string> messages;
    for (const uint8_t* row = table_->First(); row != nullptr; row = table_->Next()) {
      messages.push_back(TextOf(*table_, row, "Message"));
    }
    return messages;
  }
};

TEST_F(SortTest, TextsAscendIgnoringCaseAndKeepTiesInOrder) {
  AddReminder("cherry");  // 0
  AddReminder("milk");    // 1
  AddReminder("Banana");  // 2
  AddReminder("Milk");    // 3
  AddReminder("apple");   // 4
  // Comparing raw bytes would put the capitals first and give 2, 3, 4, 0, 1. With case ignored,
  // milk (1) and Milk (3) are equal and stay in record order.
  ASSERT_EQ(table_->Sort("Message"), 0);
  EXPECT_EQ(WalkAll(), (Records{4, 2, 0, 1, 3}));
  EXPECT_TRUE(table_->Sorted());
  // Sorting again by the same column changes nothing.
  ASSERT_EQ(table_->Sort("Message"), 0);
  EXPECT_EQ(WalkAll(), (Records{4, 2, 0, 1, 3}));
}

TEST_F(SortTest, DatesByYearThenMonthThenDayAndTimesStableOverThem) {
  AddReminder("a", 2000, 1, 1, 9, 0);     // 0
  AddReminder("b", 1999, 12, 31, 9, 0);   // 1
  AddReminder("c", 1999, 12, 31, 8, 0);   // 2
  AddReminder("d", 2000, 1, 1, 8, 0);     // 3
  AddReminder("e", 1999, 2, 28, 23, 59);  // 4
  ASSERT_EQ(table_->Sort("Date"), 0);
  EXPECT_EQ(WalkAll(), (Records{4, 1, 2, 0, 3}));
  // At 9:00, b (1) has to come before a (0) although its record number is higher, because the date
  // sort put 1999 ahead of 2000.
  ASSERT_EQ(table_->Sort("Time"), 0);
  // Equal times keep the date order of the first sort.
  EXPECT_EQ(WalkAll(), (Records{2, 3, 1, 0, 4}));
}

TEST_F(SortTest, FewerThanTwoMembersLeaveTheMarkClear) {
  EXPECT_EQ(table_->Sort("Message"), 0);  // no records: an empty set is built
  EXPECT_TRUE(table_->HasResultSet());
  EXPECT_FALSE(table_->Sorted());
  AddReminder("b");
  AddReminder("a");
  ASSERT_EQ(table_->Query("Message = a", QueryNew), 1);
  EXPECT_EQ(table_->Sort("Message"), 0);
  EXPECT_FALSE(table_->Sorted());
  EXPECT_EQ(table_->Query("Message != x", QueryAnd), 1);
}

TEST_F(SortTest, OnlyMemberPositionsMoveAndTheWalkPositionStays) {
  for (const char* m : {"e", "x", "d", "x", "c", "b", "x", "a"}) AddReminder(m);
  ASSERT_EQ(table_->Query("Message != x", QueryNew), 5);
  ASSERT_NE(table_->First(), nullptr);
  ASSERT_NE(table_->Next(), nullptr);
  ASSERT_EQ(table_->WalkPosition(), 2);
  // The members sit at positions 0, 2, 4, 5 and 7, and the sorted records 7, 5, 4, 2, 0 fill just
  // those. Position 2, where the walk stands, changes from record 2 to record 5.
  ASSERT_EQ(table_->Sort("Message"), 0);
  EXPECT_EQ(Entries(), (Records{7, -1, 5, -1, 4, 2, -1, 0}));
  EXPECT_EQ(table_->WalkPosition(), 2);
  EXPECT_EQ(table_->LiveCount(), 5);
}

TEST_F(SortTest, DropsMembersDeletedThroughAnotherHandle) {
  for (const char* m : {"d", "c", "b", "a"}) AddReminder(m);
  ASSERT_EQ(table_->QueryReset(), 4);
  {
    TableFile other(kPath, &fs_);
    ASSERT_EQ(other.Delete(2), 0);
  }
  ASSERT_EQ(table_->SetReadCache(0), 0);
  // Record 2 was the member at position 2, so that place is emptied, and a, c, d take the places
  // left: 0, 1 and 3.
  ASSERT_EQ(table_->Sort("Message"), 0);
  EXPECT_EQ(table_->LiveCount(), 3);
  EXPECT_EQ(Entries(), (Records{3, 1, -1, 0}));
}

TEST_F(SortTest, DeleteClearsTheEntryHoldingTheRecordNumber) {
  for (const char* m : {"d", "c", "b", "a"}) AddReminder(m);
  ASSERT_EQ(table_->Sort("Message"), 0);
  ASSERT_EQ(Entries(), (Records{3, 2, 1, 0}));
  // Delete has to find the entry that holds 3; taking 3 as a position would clear record 0
  // instead.
  ASSERT_EQ(table_->Delete(3), 0);  // sits at position 0 now
  EXPECT_EQ(Entries(), (Records{-1, 2, 1, 0}));
  EXPECT_EQ(table_->LiveCount(), 3);
  EXPECT_EQ(WalkMessages(), (std::vector<std::string>{"b", "c", "d"}));
  ASSERT_EQ(table_->Delete(0), 0);
  EXPECT_EQ(Entries(), (Records{-1, 2, 1, -1}));
  EXPECT_EQ(table_->LiveCount(), 2);
}

TEST_F(SortTest, UnknownColumnChangesNothing) {
  for (const char* m : {"b", "a"}) AddReminder(m);
  ASSERT_EQ(table_->Sort("Message"), 0);
  EXPECT_EQ(table_->Sort("message"), -1);
  EXPECT_EQ(table_->LastError(), 1701);
  EXPECT_EQ(Entries(), (Records{1, 0}));
  EXPECT_TRUE(table_->Sorted());

  TableFile fresh(kPath, &fs_);
  EXPECT_EQ(fresh.Sort("Nope"), -1);
  EXPECT_EQ(fresh.LastError(), 1701);
  EXPECT_FALSE(fresh.HasResultSet());
  EXPECT_FALSE(fresh.Sorted());
}

class SortAllTypesTest : public QueryTableTest {
 protected:
  void SetUp() override { MakeTable(AllTypeColumns()); }
};

TEST_F(SortAllTypesTest, FloatNansComeFirstAndNumbersAscendStably) {
  // NaN compares false with every number, itself included, so plain < cannot place it and the sort
  // needs a rule of its own.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float values[] = {2.0f, nan, -0.0f, -inf, 0.0f, nan, 1.5f, inf, -1.0f};
  for (float v : values) {
    RowBuilder row(*table_);
    row.Real("Real", v);
    ASSERT_EQ(table_->Append(row.data()), 0);
  }
  ASSERT_EQ(table_->Sort("Real"), 0);
  // NaNs (1, 5) in their old order, then -inf, -1, the two zeros as equals
  // in their old order (2 is -0, 4 is +0), 1.5, 2, inf.
  EXPECT_EQ(WalkAll(), (Records{1, 5, 3, 8, 2, 4, 6, 0, 7}));
}

TEST_F(SortAllTypesTest, IntegersCompareSigned) {
  const int64_t values[] = {5, -1, 127, -128, 0};
  for (int64_t v : values) {
    RowBuilder row(*table_);
    // The factors keep the order and stretch the range: -128 becomes -25600 and -2048000000,
    // within signed 16 and 32 bits. Read as unsigned, -1 would land after 127.
    row.Int("Small", v).Int("Mid", v * 200).Int("Big", v * 16000000);
    ASSERT_EQ(table_->Append(row.data()), 0);
  }
  for (const char* column : {"Small", "Mid", "Big"}) {
    SCOPED_TRACE(column);
    ASSERT_EQ(table_->Sort(column), 0);
    EXPECT_EQ(WalkAll(), (Records{3, 1, 4, 0, 2}));
    // Without a fresh set the next column would start in the right order and pass without moving
    // anything.
    ASSERT_EQ(table_->QueryReset(), 5);
  }
}

}  // namespace
}  // namespace mindwick::testing
