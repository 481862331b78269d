/*
 * Opens the bytes as a table and follows one of two paths. A refused image must fail reads and
 * writes alike and keep its bytes. An accepted one has its layout checked against the image size,
 * is scanned with the cache as opened and again with it set to 0, and then takes an append and a
 * delete. A second handle finally reopens the file to compare the counts.
 */
#include "fuzz/table_open_scan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "table/table_file.h"
#include "tests/support/mem_file_system.h"
#include "tools/field_format.h"

namespace mindwick {

namespace {

void Check(bool ok, int line) {
  if (!ok) {
    std::fprintf(stderr, "table_open_scan.cc:%d: invariant broken\n", line);
    std::abort();
  }
}
#define CHECK(cond) Check((cond), __LINE__)

// What one pass observed, kept whole so that two passes can be compared with ==.
struct ScanResult {
  std::vector<int> results;  // 1, or the error code
  std::vector<uint8_t> rows;
  std::string text;
};

ScanResult Scan(TableFile& t) {
  ScanResult r;
  const auto row_size = static_cast<size_t>(t.RowSize());
  // Exactly the row's size, so that an overflow shows under ASan.
  std::vector<uint8_t> row(row_size == 0 ? 1 : row_size);
  for (int32_t i = 0; i < t.RecordCount(); ++i) {
    // Clearing the buffer keeps the previous record's bytes out of the comparison when a read
    // fails, since failed rows are collected too.
    std::fill(row.begin(), row.end(), 0);
    const int got = t.Read(i, row.data());
    if (got == 1) {
      CHECK(t.CurrentRecord() == i);
      r.text += FormatFields(t, row.data());
    } else {
      CHECK(got == -1 && (t.LastError() == 1202 || t.LastError() == 1203));
    }
    r.results.push_back(got == 1 ? 1 : t.LastError());
    // Copies row_size bytes rather than the whole buffer, which holds one spare byte when the row
    // size is 0.
    r.rows.insert(r.rows.end(), row.begin(), row.begin() + static_cast<long>(row_size));
  }
  return r;
}

}  // namespace

void TableOpenScan(const uint8_t* data, size_t size) {
  testing::MemFileSystem fs;
  fs.SetFile("t.db", std::vector<uint8_t>(data, data + size));
  TableFile t("t.db", &fs);
  if (!t.IsOpen()) {
    CHECK(t.LastError() == 1103 && t.RecordCount() == 0 && t.ColumnCount() == 0);
    std::vector<uint8_t> row(16);
    CHECK(t.Read(0, row.data()) == -1 && t.Append(row.data()) == -1 && t.Delete(0) == -1);
    // A refused open, and the failed calls after it, must not have written to the file.
    CHECK(fs.GetFile("t.db") == std::vector<uint8_t>(data, data + size));
    return;
  }
  CHECK(0 <= t.DeletedCount() && t.DeletedCount() <= t.RecordCount());
  CHECK(t.RowSize() >= 0);
  for (int i = 0; i < t.ColumnCount(); ++i) {
    const ColumnDesc& c = t.Column(i);
    CHECK(c.offset >= 0 && c.width >= 1 && c.offset + c.width <= t.RowSize());
  }
  // With 3 columns the records start at 52 + 44 * 3 = 184. Each takes one byte more than its row,
  // so 5 records of row size 10 need an image of at least 184 + 5 * 11 = 239 bytes.
  const int64_t data_offset = 52 + 44 * int64_t{t.ColumnCount()};
  CHECK(data_offset + int64_t{t.RecordCount()} * (t.RowSize() + 1) <= static_cast<int64_t>(size));

  const ScanResult cached = Scan(t);
  CHECK(t.SetReadCache(0) == 0);
  const ScanResult direct = Scan(t);
  CHECK(cached.results == direct.results && cached.rows == direct.rows &&
        cached.text == direct.text);

  // A new record goes where the header says, and the counts on disk follow.
  std::vector<uint8_t> row(std::max(t.RowSize(), 1), 0x5A);
  row.resize(static_cast<size_t>(t.RowSize()));  // keeps the capacity for size 0
  // Taken before the append, the old count is also the index of the new record.
  const int32_t count = t.RecordCount();
  CHECK(t.Append(row.data()) == 0 && t.RecordCount() == count + 1);
  std::vector<uint8_t> back(std::max(t.RowSize(), 1), 0);
  back.resize(row.size());
  CHECK(t.Read(count, back.data()) == 1 && back == row);
  const int32_t deleted = t.DeletedCount();
  // Record 0 exists even if the image held none, thanks to the append. The delete may be refused,
  // and then the deleted count must not move.
  const int del = t.Delete(0);
  CHECK(del == 0 || t.LastError() == 1403);
  CHECK(t.DeletedCount() == deleted + (del == 0 ? 1 : 0));

  // The first handle is still open here, so its counts must already have reached the file without
  // waiting for its destructor.
  TableFile again("t.db", &fs);
  CHECK(again.IsOpen() && again.RecordCount() == t.RecordCount() &&
        again.DeletedCount() == t.DeletedCount());
}

}  // namespace mindwick
