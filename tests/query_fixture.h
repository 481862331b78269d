// A small fixture for the query, sort and set-statement tests: a table in an
// in-memory file system, made with Create, and helpers that write typed
// fields into rows by column name and walk the result set. One per test;
// single-threaded.
#ifndef MINDWICK_TESTS_QUERY_FIXTURE_H_
#define MINDWICK_TESTS_QUERY_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "table/table_file.h"
#include "tests/support/mem_file_system.h"

namespace mindwick::testing {

// The reminder table's columns: Frequency, Message, Date, Time, DayNumber,
// LastDayDone.
std::vector<ColumnDef> ReminderColumns();
// One column of every type: Text (ColString, 10), Small (ColChar), Mid
// (ColShort), Big (ColLong), Real (ColFloat), Day (ColDate), Clock (ColTime).
std::vector<ColumnDef> AllTypeColumns();

// A row of a table, filled by column name.
class RowBuilder {
 public:
  explicit RowBuilder(const TableFile& table);
  RowBuilder& Text(const char* column, const std::string& text);
  RowBuilder& Int(const char* column, int64_t value);  // ColChar/ColShort/ColLong, low bits
  RowBuilder& Real(const char* column, float value);
  RowBuilder& Date(const char* column, int year, int month, int day);
  RowBuilder& Time(const char* column, int hour, int minute, int second);
  const uint8_t* data() const { return row_.data(); }
  const std::vector<uint8_t>& bytes() const { return row_; }

 private:
  uint8_t* Field(const char* column);
  const TableFile& table_;
  std::vector<uint8_t> row_;
};

// Reads typed fields of a row handed out by the table.
std::string TextOf(const TableFile& table, const uint8_t* row, const char* column);
int64_t IntOf(const TableFile& table, const uint8_t* row, const char* column);
std::vector<int> DateOf(const TableFile& table, const uint8_t* row, const char* column);  // y m d
std::vector<int> TimeOf(const TableFile& table, const uint8_t* row, const char* column);  // h m s

class QueryTableTest : public ::testing::Test {
 protected:
  static constexpr const char* kPath = "/tables/query.db";

  // Makes the table file and opens table_ on it.
  void MakeTable(const std::vector<ColumnDef>& columns);
  // Appends a reminder row (the table must have the reminder columns).
  int32_t AddReminder(const std::string& message, int year = 2000, int month = 1, int day = 1,
                      int hour = 9, int minute = 0, int frequency = 1, int last_day_done = 0);
  // First, then Next until none: the record numbers handed out.
  std::vector<int32_t> WalkAll();
  // The result set's entries.
  std::vector<int32_t> Entries() const;
  std::vector<uint8_t> FileBytes() const { return fs_.GetFile(kPath); }

  MemFileSystem fs_;
  std::unique_ptr<TableFile> table_;
};

}  // namespace mindwick::testing

#endif  // MINDWICK_TESTS_QUERY_FIXTURE_H_
