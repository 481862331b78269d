// Compaction: the compacted file byte for byte, the handle afterwards, the
// temporary and backup names, and every failure with the files it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/alloc.h"
#include "table/compaction_paths.h"
#include "table/error_text.h"
#include "table/table_file.h"
#include "tests/compress_tables.h"
#include "tests/support/fault_file_system.h"
#include "tests/support/temp_dir.h"

namespace mindwick {
namespace {

using testing::Bytes;
using testing::CompactedImage;
using testing::FaultFileSystem;
using testing::FsOp;
using testing::LiveIndexes;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::TestImage;
using testing::TestRow;
using testing::WriteFileBytes;

bool Exists(const std::string& path) { return FileSystem::Default()->Exists(path); }

Bytes ReadRow(TableFile& t, int32_t record) {
  Bytes row(static_cast<size_t>(t.RowSize()));
  if (t.Read(record, row.data()) != 1) return {};
  return row;
}

struct EdgeCase {
  const char* name;
  std::vector<uint8_t> flags;
  bool leftovers;  // a backup and a temporary file from an earlier run
};

TEST(CompressTest, WritesTheLiveRecordsInOrderAndReopens) {
  const EdgeCase cases[] = {
      {"no deleted records: the same bytes", {0, 0, 0}, false},
      {"every record deleted: header and descriptors", {1, 1, 1}, false},
      {"records 1 and 3 of 5 deleted", {0, 1, 0, 1, 0}, false},
      {"empty table", {}, false},
      {"a flag of 2 is live and becomes 0", {2, 1, 2}, false},
      {"old backup deleted, old temporary file overwritten", {0, 1, 0}, true},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("mindwick.db");
    WriteFileBytes(path, TestImage(c.flags));
    if (c.leftovers) {
      WriteFileBytes(dir.File("mindwick.bak"), TestImage({0, 0, 0, 0, 0, 0, 0}));
      WriteFileBytes(dir.File("mindwick.new"), Bytes(5000, 0x55));
    }
    TableFile t(path);
    ASSERT_EQ(t.LastError(), 0);
    ReadRow(t, 0);  // loads the cache window

    ASSERT_EQ(t.Compress(), 0) << ErrorText(t.LastError());

    EXPECT_EQ(ReadFileBytes(path), CompactedImage(c.flags));
    EXPECT_FALSE(Exists(dir.File("mindwick.new")));
    EXPECT_FALSE(Exists(dir.File("mindwick.bak")));
    const std::vector<int> live = LiveIndexes(c.flags);
    EXPECT_TRUE(t.IsOpen());
    EXPECT_EQ(t.RecordCount(), static_cast<int32_t>(live.size()));
    EXPECT_EQ(t.DeletedCount(), 0);
    EXPECT_FALSE(t.HasResultSet());
    EXPECT_EQ(t.CurrentRecord(), -1);
    EXPECT_EQ(t.CacheFirst(), -1);
    EXPECT_EQ(t.CacheLast(), -1);
    for (size_t i = 0; i < live.size(); ++i) {
      EXPECT_EQ(ReadRow(t, static_cast<int32_t>(i)), TestRow(live[i])) << "record " << i;
    }
  }
}

TEST(CompressTest, KeepsReservedHeaderBytesAndDescriptors) {
  TempDir dir;
  const std::string path = dir.File("t.db");
  const Bytes before = TestImage({1, 0});
  WriteFileBytes(path, before);
  TableFile t(path);
  ASSERT_EQ(t.Compress(), 0);
  const Bytes after = ReadFileBytes(path);
  ASSERT_GE(after.size(), 52u + 2 * 44u);
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 36, after.begin()));
  EXPECT_TRUE(std::equal(before.begin() + 44, before.begin() + 52 + 2 * 44, after.begin() + 44));
}

TEST(CompressTest, WalkAfterCompressHandsOutOldLiveRecordsUnderNewNumbers) {
  TempDir dir;
  const std::string path = dir.File("t.db");
  WriteFileBytes(path, TestImage({0, 0, 0, 0, 0}));
  TableFile t(path);
  ASSERT_EQ(t.Delete(1), 0);
  ASSERT_EQ(t.Delete(3), 0);
  ASSERT_EQ(t.Query(nullptr, QueryNew), 3);
  ASSERT_EQ(t.Compress(), 0);
  EXPECT_FALSE(t.HasResultSet());
  EXPECT_TRUE(t.LastQueryText().empty());

  std::vector<std::pair<int32_t, Bytes>> walked;
  int32_t record = -1;
  for (const uint8_t* row = t.First(&record); row; row = t.Next(&record)) {
    walked.emplace_back(record, Bytes(row, row + t.RowSize()));
  }
  const std::vector<std::pair<int32_t, Bytes>> expected = {
      {0, TestRow(0)}, {1, TestRow(2)}, {2, TestRow(4)}};
  EXPECT_EQ(walked, expected);
}

TEST(CompressTest, TemporaryAndBackupNamesReplaceTheLastExtensionOnly) {
  struct Case {
    const char* table;
    const char* temp;
    const char* backup;
  };
  const Case cases[] = {
      {"/data/mindwick.db", "/data/mindwick.new", "/data/mindwick.bak"},
      {"mindwick.db", "mindwick.new", "mindwick.bak"},
      {"/data.d/mindwick", "/data.d/mindwick.new", "/data.d/mindwick.bak"},
      {"/data/archive.2024.db", "/data/archive.2024.new", "/data/archive.2024.bak"},
  };
  for (const Case& c : cases) {
    const CompactionPaths p = CompactionPathsFor(c.table);
    EXPECT_EQ(p.temp, c.temp) << c.table;
    EXPECT_EQ(p.backup, c.backup) << c.table;
  }
}

// What a failed compaction leaves on disk.
enum class TableState { kOld, kCompacted, kMissing };
enum class TempState { kNone, kHeaderOnly, kCompacted };

struct FailureCase {
  const char* name;
  void (*arm)(FaultFileSystem&);
  int code;
  TableState table;
  TempState temp;
  bool backup_is_old;  // else no backup
  bool handle_open;
};

TEST(CompressTest, EveryFailureReportsItsCodeAndLeavesTheDocumentedFiles) {
  const std::vector<uint8_t> flags = {0, 1, 0, 1, 0};
  const FailureCase cases[] = {
      {"temporary file cannot be created", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kCreate, 0); },
       2705, TableState::kOld, TempState::kNone, false, true},
      {"no memory for the row buffer", [](FaultFileSystem&) { alloc_fault::FailAfter(0); }, 2701,
       TableState::kOld, TempState::kHeaderOnly, false, true},
      {"no memory for the output block", [](FaultFileSystem&) { alloc_fault::FailAfter(1); }, 2701,
       TableState::kOld, TempState::kHeaderOnly, false, true},
      {"disk full on the first write", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kWrite, 0); },
       2706, TableState::kOld, TempState::kNone, false, true},
      {"disk full on the records", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kWrite, 1); }, 2706,
       TableState::kOld, TempState::kNone, false, true},
      {"temporary file cannot be synced", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kSync, 0); },
       2706, TableState::kOld, TempState::kNone, false, true},
      {"table cannot be read", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kRead, 0); }, 1203,
       TableState::kOld, TempState::kNone, false, true},
      {"old backup cannot be deleted", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kRemove, 0); },
       2704, TableState::kOld, TempState::kCompacted, false, false},
      {"table cannot be renamed to the backup",
       [](FaultFileSystem& fs) { fs.FailAt(FsOp::kRename, 0); }, 2702, TableState::kOld,
       TempState::kCompacted, false, false},
      {"temporary file cannot be renamed to the table",
       [](FaultFileSystem& fs) { fs.FailAt(FsOp::kRename, 1); }, 2703, TableState::kMissing,
       TempState::kCompacted, true, false},
      {"backup cannot be deleted after the renames",
       [](FaultFileSystem& fs) { fs.FailAt(FsOp::kRemove, 1); }, 2704, TableState::kCompacted,
       TempState::kNone, true, false},
      {"compacted table cannot be reopened", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kOpen, 0); },
       1103, TableState::kCompacted, TempState::kNone, false, false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("mindwick.db");
    const std::string temp = dir.File("mindwick.new");
    const std::string backup = dir.File("mindwick.bak");
    const Bytes old_image = TestImage(flags);
    WriteFileBytes(path, old_image);
    FaultFileSystem fs;
    TableFile t(path, &fs);
    ASSERT_EQ(t.LastError(), 0);

    c.arm(fs);
    EXPECT_EQ(t.Compress(), -1);
    alloc_fault::Disarm();
    fs.Disarm();
    EXPECT_EQ(t.LastError(), c.code);

    switch (c.table) {
      case TableState::kOld:
        EXPECT_EQ(ReadFileBytes(path), old_image);
        break;
      case TableState::kCompacted:
        EXPECT_EQ(ReadFileBytes(path), CompactedImage(flags));
        break;
      case TableState::kMissing:
        EXPECT_FALSE(Exists(path));
        break;
    }
    switch (c.temp) {
      case TempState::kNone:
        EXPECT_FALSE(Exists(temp));
        break;
      case TempState::kHeaderOnly: {
        const Bytes full = TestImage(flags);
        EXPECT_EQ(ReadFileBytes(temp), Bytes(full.begin(), full.begin() + 52 + 2 * 44));
        break;
      }
      case TempState::kCompacted:
        EXPECT_EQ(ReadFileBytes(temp), CompactedImage(flags));
        break;
    }
    if (c.backup_is_old) {
      EXPECT_EQ(ReadFileBytes(backup), old_image);
    } else {
      EXPECT_FALSE(Exists(backup));
    }
    EXPECT_EQ(t.IsOpen(), c.handle_open);
    if (c.handle_open) {
      EXPECT_EQ(t.RecordCount(), 5);
      EXPECT_EQ(ReadRow(t, 4), TestRow(4));
    }
  }
}

TEST(CompressTest, WriteFailureHasItsOwnMessage) {
  EXPECT_STREQ(ErrorText(2706), "Compress error - unable to write temp file");
}

TEST(CompressTest, HandleWithoutAnOpenTableCreatesNoFile) {
  TempDir dir;
  TableFile t(dir.File("missing.db"));
  ASSERT_EQ(t.LastError(), 1103);
  EXPECT_EQ(t.Compress(), -1);
  EXPECT_EQ(t.LastError(), 1103);
  EXPECT_FALSE(Exists(dir.File("missing.new")));
  EXPECT_FALSE(Exists(dir.File("missing.bak")));
}

TEST(CompressTest, TableNamedLikeItsOwnTemporaryOrBackupIsLeftAlone) {
  for (const char* name : {"table.new", "table.bak"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string path = dir.File(name);
    const Bytes image = TestImage({0, 1, 0});
    WriteFileBytes(path, image);
    TableFile t(path);
    EXPECT_EQ(t.Compress(), -1);
    EXPECT_EQ(t.LastError(), 2705);
    EXPECT_EQ(ReadFileBytes(path), image);
    EXPECT_TRUE(t.IsOpen());
  }
}

}  // namespace
}  // namespace mindwick
