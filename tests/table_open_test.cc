// Open against missing, damaged and hostile files: every file that cannot be
// made safe is refused with 1103 and the handle reads as an empty table on
// which every record operation fails cleanly and writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "table/table_file.h"
#include "tests/support/table_image.h"
#include "tests/support/temp_dir.h"

namespace mindwick {
namespace {

using testing::Bytes;
using testing::ImageSpec;
using testing::PatternRow;
using testing::StoredRecord;

constexpr int kRow = 138;

// Builds a sound table of live records, row i filled with PatternRow(i), which the tests below
// then damage or cut.
ImageSpec ReminderSpec(int records) {
  ImageSpec image_def;
  image_def.columns = testing::ReminderImageColumns();
  for (int i = 0; i < records; ++i) {
    image_def.records.push_back(StoredRecord(0, PatternRow(kRow, static_cast<uint8_t>(i))));
  }
  return image_def;
}

// Every record operation fails with the code of an empty table and the file
// (if any) keeps its bytes.
void ExpectEmptyAndInert(TableFile& t, const std::string& path, const std::string& label) {
  // Taken before the operations run and compared after the last one, so a write by any of them
  // shows.
  const Bytes before = testing::ReadFileBytes(path);
  EXPECT_FALSE(t.IsOpen()) << label;
  EXPECT_EQ(t.RecordCount(), 0) << label;
  EXPECT_EQ(t.DeletedCount(), 0) << label;
  EXPECT_EQ(t.ColumnCount(), 0) << label;
  // The fill is checked at the end: a failed Read must not touch the caller's buffer.
  Bytes row(kRow, 0x55);
  struct Op {
    const char* name;
    std::function<int()> run;
    int code;
  };
  // Neighbouring operations expect different codes. As a handle keeps its last error, an operation
  // that failed without setting its own code would leave the previous one and be noticed.
  const Op ops[] = {
      {"Read", [&] { return t.Read(0, row.data()); }, 1201},
      {"Write", [&] { return t.Write(0, row.data()); }, 1302},
      {"Update", [&] { return t.Update(row.data()); }, 2101},
      {"Delete", [&] { return t.Delete(0); }, 1402},
      {"Append", [&] { return t.Append(row.data()); }, 2001},
  };
  for (const Op& op : ops) {
    EXPECT_EQ(op.run(), -1) << label << " " << op.name;
    EXPECT_EQ(t.LastError(), op.code) << label << " " << op.name;
  }
  EXPECT_EQ(row, Bytes(kRow, 0x55)) << label;
  EXPECT_EQ(testing::ReadFileBytes(path), before) << label;
}

TEST(TableOpenTest, MissingFileReadsAsEmptyTable) {
  testing::TempDir dir;
  const std::string path = dir.File("missing.db");
  TableFile t(path);
  EXPECT_EQ(t.LastError(), 1103);
  // The path is kept even when the open fails.
  EXPECT_EQ(t.Path(), path);
  ExpectEmptyAndInert(t, path, "missing");
  // Checked after the helper has also tried an Append, so neither opening nor appending may create
  // the file.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TableOpenTest, DirectoryIsRefused) {
  testing::TempDir dir;
  TableFile t(dir.path());
  EXPECT_EQ(t.LastError(), 1103);
  EXPECT_FALSE(t.IsOpen());
}

TEST(TableOpenTest, DamagedHeadersAreRefused) {
  struct Case {
    const char* name;
    std::function<Bytes()> image;
  };
  // Turns a change to the spec into a function that builds the damaged image. Each call starts
  // from a fresh sound table of two records, so no damage carries over between cases. The inner
  // lambda copies change because it outlives the parameter.
  auto with = [](std::function<void(ImageSpec&)> change) {
    return [change] {
      ImageSpec image_def = ReminderSpec(2);
      change(image_def);
      return testing::BuildImage(image_def);
    };
  };
  const Case cases[] = {
      {"empty file", [] { return Bytes{}; }},
      {"shorter than a header", [] { return Bytes(51, 0); }},
      {"negative column count", with([](ImageSpec& s) { s.column_count = -1; })},
      {"column count beyond the file", with([](ImageSpec& s) {
         // Seven descriptors would need 52 + 7 * 44 = 360 bytes. Without records the file ends at
         // 316; with them, record bytes could pass for the seventh descriptor.
         s.column_count = 7;
         s.records.clear();
       })},
      {"huge column count", with([](ImageSpec& s) {
         // The descriptors alone would take 32767 * 44 = 1441748 bytes, which the count must be
         // checked against before they are read.
         s.column_count = 32767;
         s.records.clear();
       })},
      {"record size 0", with([](ImageSpec& s) {
         // With no columns left, no column can be the one that does not fit, so the record size
         // itself has to be refused. The smallest sound size is 1, the flag byte alone.
         s.columns.clear();
         s.record_size = 0;
         s.column_count = 0;
         s.records.clear();
       })},
      {"negative record size", with([](ImageSpec& s) { s.record_size = -139; })},
      {"negative record count", with([](ImageSpec& s) { s.record_count = -1; })},
      {"negative deleted count", with([](ImageSpec& s) { s.deleted_count = -1; })},
      {"deleted count above record count", with([](ImageSpec& s) { s.deleted_count = 3; })},
      {"type code 7", with([](ImageSpec& s) { s.columns[0].type = 7; })},
      {"type code 255", with([](ImageSpec& s) { s.columns[5].type = 255; })},
      {"column past the record", with([](ImageSpec& s) { s.columns[5].offset = 138; })},
      {"string past the record", with([](ImageSpec& s) {
         // The record size is held at 139, which leaves 138 bytes for the row. A column that wide
         // fits only at offset 0.
         s.columns[1].width = 138;
         s.record_size = 139;
       })},
      {"record size too small", with([](ImageSpec& s) { s.record_size = 138; })},
      {"negative offset", with([](ImageSpec& s) { s.columns[0].offset = -1; })},
      {"negative width", with([](ImageSpec& s) { s.columns[1].width = -4; })},
      {"string width 0", with([](ImageSpec& s) { s.columns[1].width = 0; })},
      {"long of width 2", with([](ImageSpec& s) {
         // Two bytes still lie inside the record, so only a check of the width against the type
         // can refuse this column.
         s.columns[2].type = 3;  // ColLong where the Date is
         s.columns[2].width = 2;
       })},
      {"char of width 4", with([](ImageSpec& s) { s.columns[0].width = 4; })},
      {"name without NUL", with([](ImageSpec& s) { s.columns[0].name = std::string(32, 'N'); })},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.File("bad.db");
    testing::WriteFileBytes(path, c.image());
    TableFile t(path);
    // Checked before the helper runs, since its failing operations replace the code left by the
    // open.
    EXPECT_EQ(t.LastError(), 1103) << c.name;
    ExpectEmptyAndInert(t, path, c.name);
  }
}

TEST(TableOpenTest, SoundFilesOfOtherShapesOpen) {
  struct Case {
    const char* name;
    ImageSpec image_def;
    int32_t records;
  };
  ImageSpec no_columns;
  // A record may be a flag byte and nothing else, so three bytes make three records; the flag 7 is
  // no damage.
  no_columns.record_size = 1;
  no_columns.records = {Bytes{0}, Bytes{1}, Bytes{7}};
  ImageSpec every_type;
  // Type codes 0 to 6 each appear once. The first seven columns fill bytes 0 to 20, and the last
  // sits alone at byte 30, so gaps between columns are accepted as well.
  every_type.columns = {{"s", 0, 3, 0},  {"c", 1, 1, 3},  {"h", 2, 2, 4},  {"l", 3, 4, 6},
                        {"f", 4, 4, 10}, {"d", 5, 4, 14}, {"t", 6, 3, 18}, {"gap", 0, 1, 30}};
  every_type.record_size = 40;  // room the columns do not use is allowed
  ImageSpec overlapping;
  // Column a covers bytes 0 to 9 and b bytes 2 to 5. Sharing bytes is allowed as long as both stay
  // within the record.
  overlapping.columns = {{"a", 0, 10, 0}, {"b", 3, 4, 2}};
  const Case cases[] = {
      {"no columns", no_columns, 3},
      {"every type and spare bytes", every_type, 0},
      {"overlapping columns", overlapping, 0},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.File("ok.db");
    testing::WriteFileBytes(path, testing::BuildImage(c.image_def));
    TableFile t(path);
    EXPECT_EQ(t.LastError(), 0) << c.name;
    EXPECT_TRUE(t.IsOpen()) << c.name;
    EXPECT_EQ(t.RecordCount(), c.records) << c.name;
  }
}

// The count in use is the smaller of what the header claims and what fits whole in the file, and
// the deleted count is lowered to it where needed.
TEST(TableOpenTest, OnlyWholeRecordsPresentExist) {
  struct Case {
    const char* name;
    int claimed;
    int deleted;
    int present_bytes;  // of records, after the descriptors
    int32_t count;
    int32_t deleted_after;
  };
  // For the partial record, 2 * 139 + 100 = 378 bytes hold two whole records and the last 100
  // bytes are ignored. With 4 claimed, 4 deleted and 139 bytes present, both counts become 1.
  const Case cases[] = {
      {"header claims more", 5, 0, 3 * 139, 3, 0},
      {"partial last record", 3, 0, 2 * 139 + 100, 2, 0},
      {"deleted count lowered with it", 4, 4, 139, 1, 1},
      {"nothing present", 2, 1, 0, 0, 0},
      {"extra bytes are ignored", 1, 0, 2 * 139 + 5, 1, 0},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    ImageSpec image_def = ReminderSpec(3);
    image_def.record_count = c.claimed;
    image_def.deleted_count = c.deleted;
    Bytes image = testing::BuildImage(image_def);
    // The records start at byte 316. The image is built with three of them, and the resize cuts it
    // to the bytes the case wants present.
    image.resize(316 + static_cast<size_t>(c.present_bytes));
    const std::string path = dir.File("short.db");
    testing::WriteFileBytes(path, image);
    TableFile t(path);
    EXPECT_EQ(t.LastError(), 0) << c.name;
    EXPECT_EQ(t.RecordCount(), c.count) << c.name;
    EXPECT_EQ(t.DeletedCount(), c.deleted_after) << c.name;
    Bytes row(kRow);
    // Whether a record can be read depends on its own flag, not on the deleted count: in the third
    // case that count is 1, yet record 0 has flag 0 and is read.
    for (int32_t i = 0; i < c.count; ++i) EXPECT_EQ(t.Read(i, row.data()), 1) << c.name;
    EXPECT_EQ(t.Read(c.count, row.data()), -1) << c.name;
    EXPECT_EQ(t.LastError(), 1201) << c.name;
    // The next Append puts the corrected count on disk.
    ASSERT_EQ(t.Append(row.data()), 0) << c.name;
    const Bytes disk = testing::ReadFileBytes(path);
    EXPECT_EQ(testing::GetLe32(disk, 36), c.count + 1) << c.name;
    // Append stores the lowered deleted count along with the record count, so a header that said 4
    // now says 1.
    EXPECT_EQ(testing::GetLe32(disk, 40), c.deleted_after) << c.name;
  }
}

TEST(TableOpenTest, ReopenAfterCloseSeesTheFileAgain) {
  testing::TempDir dir;
  const std::string path = dir.File("t.db");
  testing::WriteFileBytes(path, testing::BuildImage(ReminderSpec(2)));
  TableFile t(path);
  // A closed handle acts like one whose open failed: it has no records, and Append fails with
  // 2001.
  t.Close();
  EXPECT_FALSE(t.IsOpen());
  EXPECT_EQ(t.RecordCount(), 0);
  Bytes row(kRow);
  EXPECT_EQ(t.Read(0, row.data()), -1);
  EXPECT_EQ(t.Append(row.data()), -1);
  EXPECT_EQ(t.LastError(), 2001);
  // The same handle can be opened again, and the code left by the failed calls does not stand in
  // the way.
  ASSERT_EQ(t.Open(path), 0);
  EXPECT_EQ(t.RecordCount(), 2);
  EXPECT_EQ(t.Read(1, row.data()), 1);
  EXPECT_EQ(row, PatternRow(kRow, 1));
}

}  // namespace
}  // namespace mindwick
