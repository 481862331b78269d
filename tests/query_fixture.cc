/*
 * Lays out and decodes table rows byte by byte for the tests. Each field helper looks its column
 * up by name, takes the column's offset and works on the bytes there, so the writers in RowBuilder
 * and the TextOf to TimeOf readers must agree on field layout. MakeTable has to run before
 * AddReminder, WalkAll or Entries, because these dereference table_, which is null until then.
 */
#include "tests/query_fixture.h"

#include <cstring>

#include "table/format.h"

namespace mindwick::testing {
namespace {

// The match is exact, case included. A miss fails the test without stopping it and hands back
// column 0, so the caller still has a descriptor to work with.
const ColumnDesc& ColumnNamed(const TableFile& table, const char* name) {
  for (int i = 0; i < table.ColumnCount(); ++i) {
    if (std::strcmp(table.Column(i).name.data(), name) == 0) return table.Column(i);
  }
  ADD_FAILURE() << "no column " << name;
  return table.Column(0);
}

}  // namespace

// The last value is the width in bytes; the six add up to 138.
std::vector<ColumnDef> ReminderColumns() {
  return {{"Frequency", ColChar, 1}, {"Message", ColString, 128}, {"Date", ColDate, 4},
          {"Time", ColTime, 3},      {"DayNumber", ColChar, 1},   {"LastDayDone", ColChar, 1}};
}

std::vector<ColumnDef> AllTypeColumns() {
  return {{"Text", ColString, 10}, {"Small", ColChar, 1}, {"Mid", ColShort, 2}, {"Big", ColLong, 4},
          {"Real", ColFloat, 4},   {"Day", ColDate, 4},   {"Clock", ColTime, 3}};
}

// The row starts zeroed, so a column never set reads as 0 or empty text. The table is held by
// reference and must outlive the builder.
RowBuilder::RowBuilder(const TableFile& table)
    : table_(table), row_(static_cast<size_t>(table.RowSize()), 0) {}

uint8_t* RowBuilder::Field(const char* column) {
  return row_.data() + ColumnNamed(table_, column).offset;
}

RowBuilder& RowBuilder::Text(const char* column, const std::string& text) {
  const ColumnDesc& c = ColumnNamed(table_, column);
  // Clearing the full width first keeps the tail of a longer earlier text from showing. Text over
  // the width is cut with no terminator: 12 characters in a 10-byte column keep the first 10.
  std::memset(row_.data() + c.offset, 0, static_cast<size_t>(c.width));
  std::memcpy(row_.data() + c.offset, text.data(),
              std::min(text.size(), static_cast<size_t>(c.width)));
  return *this;
}

RowBuilder& RowBuilder::Int(const char* column, int64_t value) {
  const ColumnDesc& c = ColumnNamed(table_, column);
  uint8_t* f = row_.data() + c.offset;
  // The column's type picks how many bytes are written: 300 in a ColChar keeps the low byte, 44.
  if (c.type == ColChar) f[0] = static_cast<uint8_t>(value);
  if (c.type == ColShort) StoreI16(f, static_cast<int16_t>(value));
  if (c.type == ColLong) StoreI32(f, static_cast<int32_t>(value));
  return *this;
}

RowBuilder& RowBuilder::Real(const char* column, float value) {
  std::memcpy(Field(column), &value, 4);
  return *this;
}

RowBuilder& RowBuilder::Date(const char* column, int year, int month, int day) {
  uint8_t* f = Field(column);
  // Day, month, then a two-byte year.
  f[0] = static_cast<uint8_t>(day);
  f[1] = static_cast<uint8_t>(month);
  StoreI16(f + 2, static_cast<int16_t>(year));
  return *this;
}

RowBuilder& RowBuilder::Time(const char* column, int hour, int minute, int second) {
  uint8_t* f = Field(column);
  f[0] = static_cast<uint8_t>(second);
  f[1] = static_cast<uint8_t>(minute);
  f[2] = static_cast<uint8_t>(hour);
  return *this;
}

std::string TextOf(const TableFile& table, const uint8_t* row, const char* column) {
  const ColumnDesc& c = ColumnNamed(table, column);
  const char* text = reinterpret_cast<const char*>(row + c.offset);
  // The width bounds the scan, since a full field has no terminating zero.
  return std::string(text, strnlen(text, static_cast<size_t>(c.width)));
}

int64_t IntOf(const TableFile& table, const uint8_t* row, const char* column) {
  const ColumnDesc& c = ColumnNamed(table, column);
  const uint8_t* f = row + c.offset;
  // Read as signed: a stored byte of 200 comes back as -56.
  if (c.type == ColChar) return static_cast<int8_t>(f[0]);
  if (c.type == ColShort) return LoadI16(f);
  return LoadI32(f);
}

std::vector<int> DateOf(const TableFile& table, const uint8_t* row, const char* column) {
  const uint8_t* f = row + ColumnNamed(table, column).offset;
  return {LoadI16(f + 2), static_cast<int8_t>(f[1]), static_cast<int8_t>(f[0])};
}

std::vector<int> TimeOf(const TableFile& table, const uint8_t* row, const char* column) {
  const uint8_t* f = row + ColumnNamed(table, column).offset;
  return {static_cast<int8_t>(f[2]), static_cast<int8_t>(f[1]), static_cast<int8_t>(f[0])};
}

void QueryTableTest::MakeTable(const std::vector<ColumnDef>& columns) {
  TableFile maker(&fs_);
  ASSERT_EQ(maker.Create(kPath, columns), 0) << maker.LastError();
  // A second handle opens the created file by path. If creation fails, the assertion leaves only
  // this function and table_ stays unset.
  table_ = std::make_unique<TableFile>(kPath, &fs_);
  ASSERT_TRUE(table_->IsOpen()) << table_->LastError();
}

int32_t QueryTableTest::AddReminder(const std::string& message, int year, int month, int day,
                                    int hour, int minute, int frequency, int last_day_done) {
  RowBuilder row(*table_);
  row.Int("Frequency", frequency)
      .Text("Message", message)
      .Date("Date", year, month, day)
      .Time("Time", hour, minute, 0)
      .Int("LastDayDone", last_day_done);
  EXPECT_EQ(table_->Append(row.data()), 0);
  // Numbers start at 0, so the row just appended is the count less one.
  return table_->RecordCount() - 1;
}

std::vector<int32_t> QueryTableTest::WalkAll() {
  std::vector<int32_t> records;
  int32_t record = -1;
  for (const uint8_t* row = table_->First(&record); row != nullptr; row = table_->Next(&record)) {
    records.push_back(record);
  }
  return records;
}

std::vector<int32_t> QueryTableTest::Entries() const {
  std::vector<int32_t> entries;
  // An empty answer can also mean that there is no result set.
  if (!table_->HasResultSet()) return entries;
  for (int32_t i = 0; i < table_->ResultSize(); ++i) entries.push_back(table_->ResultEntry(i));
  return entries;
}

}  // namespace mindwick::testing
