// Query, QueryReset and the walk of the result set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/error_text.h"
#include "table/table_file.h"
#include "tests/query_fixture.h"

namespace mindwick::testing {
namespace {

using Records = std::vector<int32_t>;

class QueryTest : public QueryTableTest {
 protected:
  void SetUp() override {
    MakeTable(ReminderColumns());
    AddReminder("Buy MILK today", 1999, 12, 31, 14, 30);  // 0
    AddReminder("BUY", 2000, 1, 1, 8, 30);                // 1
    AddReminder("buy milk", 1999, 1, 1, 12, 0);           // 2
    AddReminder("", 1998, 6, 15, 8, 31, 44);              // 3: Frequency 44
    AddReminder("apple", 1999, 7, 4, 23, 59, 2);          // 4
  }
};

TEST_F(QueryTest, SelectsByEachOperatorAndType) {
  const struct {
    const char* text;
    Records selected;
  } cases[] = {
      {"Message contains milk", {0, 2}},
      {"Message CONTAINS Milk", {0, 2}},
      {"Message = buy", {1}},
      {"Message = buy milk", {1}},  // the value is the one word "buy"
      {"Message != buy", {0, 2, 3, 4}},
      {"Message < b", {3, 4}},
      {"Message >= BUY", {0, 1, 2}},
      {"Message =", {3}},  // a missing value is the empty text
      {"Date >= 19990000", {0, 1, 2, 4}},
      {"Date < 19990000", {3}},
      {"Date = 19991231", {0}},
      {"Date >= 1999", {0, 1, 2, 4}},  // missing month and day are 0
      {"Time > 120000", {0, 4}},
      {"Time <= 083000", {1}},
      {"Time = 0830", {1}},      // missing seconds are 0
      {"Frequency = 300", {3}},  // 300 keeps its low 8 bits: 44
      {"Frequency > 1", {3, 4}},
      {"LastDayDone =", {0, 1, 2, 3, 4}},  // a missing number is 0
      {"   Frequency    =    2   trailing words are ignored", {4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(table_->Query(c.text, QueryNew), static_cast<int>(c.selected.size()));
    EXPECT_EQ(WalkAll(), c.selected);
    EXPECT_EQ(table_->LastQueryText(), c.text);
  }
}

TEST_F(QueryTest, AndNarrowsAndOrWidensTheSet) {
  ASSERT_EQ(table_->Query("Date >= 19990000", QueryNew), 4);
  EXPECT_EQ(table_->Query("Date < 20000000", QueryAnd), 3);
  EXPECT_EQ(WalkAll(), (Records{0, 2, 4}));
  EXPECT_EQ(Entries(), (Records{0, -1, 2, -1, 4}));

  ASSERT_EQ(table_->Query("Frequency = 44", QueryOr), 4);
  EXPECT_EQ(WalkAll(), (Records{0, 2, 3, 4}));
  // Members are not tested again: an OR that matches only members adds nothing.
  EXPECT_EQ(table_->Query("Frequency = 44", QueryOr), 4);
  EXPECT_EQ(table_->Query("Message contains u", QueryOr), 5);
  EXPECT_EQ(table_->Query("Message contains u", QueryOr), 5);
}

TEST_F(QueryTest, OrAndAndNeverSeeRecordsAppendedAfterTheSetWasBuilt) {
  ASSERT_EQ(table_->Query("Frequency = 2", QueryNew), 1);
  const int32_t added = AddReminder("late", 2000, 1, 1, 9, 0, 2);
  EXPECT_EQ(table_->Query("Frequency = 2", QueryOr), 1);
  EXPECT_EQ(table_->ResultSize(), 5);
  EXPECT_EQ(table_->Query("Frequency = 2", QueryNew), 2);
  EXPECT_EQ(WalkAll(), (Records{4, added}));
}

TEST_F(QueryTest, FailuresLeaveEverythingAsItWas) {
  ASSERT_EQ(table_->Query("Date >= 19990000", QueryNew), 4);
  ASSERT_NE(table_->First(), nullptr);
  ASSERT_NE(table_->Next(), nullptr);  // walk position 1
  const Records entries = Entries();
  const std::string long_word(32, 'x');
  const struct {
    std::string text;
    int mode;
    int code;
  } cases[] = {
      {"message = x", QueryNew, 1602},  // column names keep their case
      {"Nope = 1", QueryAnd, 1602},
      {"   ", QueryNew, 1602},  // no words at all: no column
      {"Date contains 1999", QueryNew, 1606},
      {"Date like 1999", QueryNew, 1603},
      {"Message", QueryNew, 1603},  // no operator
      {"Date = 1", 3, 1603},        // no such mode
      {"Message = " + long_word, QueryNew, 1608},
      {long_word + " = 1", QueryOr, 1608},
      {"Date = 1" + std::string(248, ' '), QueryNew, 1608},  // 256 characters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(table_->Query(c.text.c_str(), c.mode), -1);
    EXPECT_EQ(table_->LastError(), c.code);
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(table_->LiveCount(), 4);
    EXPECT_EQ(table_->WalkPosition(), 1);
    EXPECT_EQ(table_->LastQueryText(), "Date >= 19990000");
  }
  // Exactly 255 characters is still a query.
  EXPECT_EQ(table_->Query(("Date = 1" + std::string(247, ' ')).c_str(), QueryNew), 0);
}

TEST_F(QueryTest, AndOrNeedANewQueryFirst) {
  for (int mode : {QueryAnd, QueryOr}) {
    TableFile fresh(kPath, &fs_);
    EXPECT_EQ(fresh.Query("Frequency = 1", mode), -1);
    EXPECT_EQ(fresh.LastError(), 1607);
    EXPECT_EQ(fresh.Query(nullptr, mode), -1);
    EXPECT_EQ(fresh.LastError(), 1607);
    EXPECT_FALSE(fresh.HasResultSet());
  }
}

TEST_F(QueryTest, SortedMarkBlocksAndOrUntilANewQueryWithText) {
  ASSERT_EQ(table_->Query(nullptr, QueryNew), 5);
  ASSERT_EQ(table_->Sort("Message"), 0);
  ASSERT_TRUE(table_->Sorted());

  EXPECT_EQ(table_->Query("Nope = 1", QueryAnd), -1);  // the mode is checked first
  EXPECT_EQ(table_->LastError(), 1601);
  EXPECT_EQ(table_->Query("", QueryOr), -1);
  EXPECT_EQ(table_->LastError(), 1601);

  EXPECT_EQ(table_->QueryReset(), 5);  // a reset keeps the mark
  EXPECT_TRUE(table_->Sorted());
  EXPECT_EQ(Entries(), (Records{0, 1, 2, 3, 4}));
  EXPECT_EQ(table_->Query("", QueryNew), 5);  // an empty NEW query is a reset
  EXPECT_TRUE(table_->Sorted());
  EXPECT_EQ(table_->Query("Nope = 1", QueryNew), -1);  // a failed NEW query keeps it
  EXPECT_TRUE(table_->Sorted());

  EXPECT_EQ(table_->Query("Frequency = 1", QueryNew), 3);
  EXPECT_FALSE(table_->Sorted());
  EXPECT_EQ(table_->Query("Message contains milk", QueryAnd), 2);
}

TEST_F(QueryTest, EmptyTextResetsToEveryLiveRecord) {
  ASSERT_EQ(table_->Delete(1), 0);
  ASSERT_EQ(table_->Query("Frequency = 2", QueryNew), 1);
  EXPECT_EQ(table_->Query(nullptr, QueryNew), 4);
  EXPECT_EQ(WalkAll(), (Records{0, 2, 3, 4}));
  EXPECT_EQ(table_->LastQueryText(), "");
  // With a set in place, an empty AND or OR text is a reset too.
  EXPECT_EQ(table_->Query("Frequency = 2", QueryNew), 1);
  EXPECT_EQ(table_->Query("", QueryAnd), 4);
  EXPECT_EQ(Entries(), (Records{0, -1, 2, 3, 4}));
}

TEST_F(QueryTest, ResetReadsNothingWithoutDeletedRecords) {
  ASSERT_EQ(table_->Read(2, std::vector<uint8_t>(static_cast<size_t>(table_->RowSize())).data()),
            1);
  ASSERT_EQ(table_->CurrentRecord(), 2);
  EXPECT_EQ(table_->QueryReset(), 5);
  EXPECT_EQ(table_->CurrentRecord(), 2);  // no record was read
  ASSERT_EQ(table_->Delete(4), 0);
  EXPECT_EQ(table_->QueryReset(), 4);
  EXPECT_EQ(table_->CurrentRecord(), 3);  // the last live record the scan read
  EXPECT_EQ(Entries(), (Records{0, 1, 2, 3, -1}));
}

TEST_F(QueryTest, WalkPositionFollowsFirstAndNextOnly) {
  ASSERT_EQ(table_->Query("Message contains u", QueryNew), 3);  // 0, 1, 2
  EXPECT_EQ(table_->WalkPosition(), 0);
  int32_t record = -1;
  // Next right after a query starts at position 1 and passes over member 0.
  ASSERT_NE(table_->Next(&record), nullptr);
  EXPECT_EQ(record, 1);
  EXPECT_EQ(table_->CurrentRecord(), 1);
  ASSERT_NE(table_->First(&record), nullptr);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(table_->WalkPosition(), 0);
  ASSERT_NE(table_->Next(&record), nullptr);
  ASSERT_NE(table_->Next(&record), nullptr);
  EXPECT_EQ(record, 2);
  EXPECT_EQ(table_->WalkPosition(), 2);
  // Past the end the position stays one past the last entry.
  EXPECT_EQ(table_->Next(&record), nullptr);
  EXPECT_EQ(table_->WalkPosition(), 5);
  EXPECT_EQ(table_->Next(&record), nullptr);
  EXPECT_EQ(table_->WalkPosition(), 5);
  EXPECT_EQ(record, 2);  // the out argument is untouched when none is found

  // Gaps are skipped; the position is the entry position of the member.
  ASSERT_EQ(table_->Query("Frequency > 1", QueryNew), 2);  // 3, 4
  ASSERT_NE(table_->First(&record), nullptr);
  EXPECT_EQ(record, 3);
  EXPECT_EQ(table_->WalkPosition(), 3);

  // An empty set: none, and the walk position stays where it was.
  ASSERT_NE(table_->Next(&record), nullptr);  // position 4
  ASSERT_EQ(table_->Query("Frequency = 99", QueryAnd), 0);
  ASSERT_EQ(table_->WalkPosition(), 0);
  ASSERT_EQ(table_->Query("Frequency = 2", QueryNew), 1);
  ASSERT_NE(table_->First(), nullptr);
  ASSERT_EQ(table_->WalkPosition(), 4);
  ASSERT_EQ(table_->Delete(4), 0);
  EXPECT_EQ(table_->LiveCount(), 0);
  EXPECT_EQ(table_->First(), nullptr);
  EXPECT_EQ(table_->WalkPosition(), 4);
}

TEST_F(QueryTest, WalkWithoutASetResetsFirst) {
  TableFile fresh(kPath, &fs_);
  int32_t record = -1;
  ASSERT_NE(fresh.Next(&record), nullptr);
  EXPECT_EQ(record, 1);  // the reset leaves position 0, Next starts at 1
  TableFile other(kPath, &fs_);
  ASSERT_NE(other.First(&record), nullptr);
  EXPECT_EQ(record, 0);
  EXPECT_EQ(other.LiveCount(), 5);
}

TEST_F(QueryTest, WalkDropsMembersDeletedThroughAnotherHandle) {
  ASSERT_EQ(table_->Query(nullptr, QueryNew), 5);
  {
    TableFile other(kPath, &fs_);
    ASSERT_EQ(other.Delete(1), 0);
    ASSERT_EQ(other.Delete(3), 0);
  }
  ASSERT_EQ(table_->SetReadCache(0), 0);  // the other handle's changes are on disk only
  int32_t record = -1;
  ASSERT_NE(table_->First(&record), nullptr);
  ASSERT_NE(table_->Next(&record), nullptr);
  EXPECT_EQ(record, 2);
  EXPECT_EQ(table_->LiveCount(), 4);
  EXPECT_EQ(WalkAll(), (Records{0, 2, 4}));
  EXPECT_EQ(table_->LiveCount(), 3);
  EXPECT_EQ(Entries(), (Records{0, -1, 2, -1, 4}));
}

TEST_F(QueryTest, HandsOutTheRowAndMakesItCurrent) {
  int32_t record = -1;
  ASSERT_EQ(table_->Query("Frequency = 2", QueryNew), 1);
  EXPECT_EQ(table_->CurrentRecord(), 4);  // the last live record the scan read
  const uint8_t* row = table_->First(&record);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(TextOf(*table_, row, "Message"), "apple");
  EXPECT_EQ(table_->CurrentRecord(), 4);
  RowBuilder changed(*table_);
  changed.Text("Message", "pear").Int("Frequency", 2);
  ASSERT_EQ(table_->Update(changed.data()), 0);
  ASSERT_EQ(table_->Query("Message = pear", QueryNew), 1);
}

TEST_F(QueryTest, ContainsValueAsLongAsTheWidestColumnMatchesNothing) {
  TableFile small(&fs_);
  ASSERT_EQ(small.Create("/tables/small.db", AllTypeColumns()), 0);
  ASSERT_EQ(small.Open("/tables/small.db"), 0);
  RowBuilder row(small);
  row.Text("Text", "abcdefghi");  // 9 of the 10 bytes
  ASSERT_EQ(small.Append(row.data()), 0);
  EXPECT_EQ(small.Query("Text contains ABCDEFGHI", QueryNew), 1);
  EXPECT_EQ(small.Query("Text contains abcdefghij", QueryNew), 0);
}

}  // namespace
}  // namespace mindwick::testing
