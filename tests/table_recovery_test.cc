// Recovery of an interrupted compaction: which leftover takes the table's
// place, and when nothing is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "table/compaction_paths.h"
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
using testing::ImageSpec;
using testing::ReadFileBytes;
using testing::StoredRecord;
using testing::TempDir;
using testing::TestImage;
using testing::TestRow;
using testing::TestSpec;
using testing::WriteFileBytes;

const std::vector<uint8_t> kFlags = {0, 1, 0, 1, 0};
Bytes Old() { return TestImage(kFlags); }
Bytes Compacted() { return CompactedImage(kFlags); }

Bytes Cut(Bytes b, size_t n) {
  b.resize(b.size() - n);
  return b;
}
// A compacted copy that stopped after its header and descriptors, as left by
// a crash (or by "out of memory") before any record was copied.
Bytes HeaderOnly() {
  Bytes b = Old();
  b.resize(52 + 2 * 44);
  return b;
}
// The old table after an append that wrote its record but not its header.
Bytes OldWithUncountedRecord() {
  Bytes b = Old();
  const Bytes extra = StoredRecord(0, TestRow(9));
  b.insert(b.end(), extra.begin(), extra.end());
  return b;
}
// Length and header agree, but the records are not compacted.
Bytes NewWithDeletedRecords() {
  ImageSpec image_def = TestSpec({0, 1});
  return testing::BuildImage(image_def);
}
// Length and header agree, but a descriptor names no column type.
Bytes NewWithBadDescriptor() {
  ImageSpec image_def = TestSpec({0, 0});
  image_def.columns[1].type = 9;
  return testing::BuildImage(image_def);
}

struct Case {
  const char* name;
  std::optional<Bytes> table, temp, backup;
  int result;
  std::optional<Bytes> table_after;  // nullopt: no table
};

TEST(RecoverCompactionTest, RestoresACompleteLeftoverOnlyWhenTheTableIsMissing) {
  const Case cases[] = {
      {"table present: old leftovers are not touched", Old(), Compacted(), Old(), 0, Old()},
      {"table present, truncated leftovers", Compacted(), HeaderOnly(), Cut(Old(), 3), 0,
       Compacted()},
      {"between the renames: the compacted copy wins", std::nullopt, Compacted(), Old(), 1,
       Compacted()},
      {"compacted copy alone", std::nullopt, Compacted(), std::nullopt, 1, Compacted()},
      {"compacted copy cut short: the backup", std::nullopt, Cut(Compacted(), 1), Old(), 1, Old()},
      {"compacted copy with only its header: the backup", std::nullopt, HeaderOnly(), Old(), 1,
       Old()},
      {"compacted copy with deleted records: the backup", std::nullopt, NewWithDeletedRecords(),
       Old(), 1, Old()},
      {"compacted copy with a bad descriptor: the backup", std::nullopt, NewWithBadDescriptor(),
       Old(), 1, Old()},
      {"backup alone", std::nullopt, std::nullopt, Old(), 1, Old()},
      {"backup with an uncounted appended record", std::nullopt, std::nullopt,
       OldWithUncountedRecord(), 1, OldWithUncountedRecord()},
      {"only incomplete leftovers", std::nullopt, HeaderOnly(), Cut(Old(), 1), 0, std::nullopt},
      {"nothing at all", std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("mindwick.db");
    const std::string temp = CompactionPathsFor(path).temp;
    const std::string backup = CompactionPathsFor(path).backup;
    if (c.table) WriteFileBytes(path, *c.table);
    if (c.temp) WriteFileBytes(temp, *c.temp);
    if (c.backup) WriteFileBytes(backup, *c.backup);

    EXPECT_EQ(RecoverCompaction(path), c.result);

    FileSystem* fs = FileSystem::Default();
    if (c.table_after) {
      EXPECT_EQ(ReadFileBytes(path), *c.table_after);
      TableFile t(path);
      EXPECT_EQ(t.LastError(), 0);
      EXPECT_EQ(t.RecordCount() - t.DeletedCount(), 3);
    } else {
      EXPECT_FALSE(fs->Exists(path));
    }
    if (c.result == 0) {
      // Nothing was renamed.
      EXPECT_EQ(fs->Exists(temp), c.temp.has_value());
      EXPECT_EQ(fs->Exists(backup), c.backup.has_value());
    }
  }
}

TEST(RecoverCompactionTest, RefusedRenameReportsFailureAndKeepsTheLeftovers) {
  TempDir dir;
  const std::string path = dir.File("mindwick.db");
  const CompactionPaths work = CompactionPathsFor(path);
  WriteFileBytes(work.temp, Compacted());
  WriteFileBytes(work.backup, Old());
  FaultFileSystem fs;
  fs.FailAt(FsOp::kRename, 0);
  EXPECT_EQ(RecoverCompaction(path, &fs), -1);
  EXPECT_FALSE(fs.Exists(path));
  EXPECT_EQ(ReadFileBytes(work.temp), Compacted());
  EXPECT_EQ(ReadFileBytes(work.backup), Old());
}

TEST(RecoverCompactionTest, SyncsTheDirectoryAfterRestoring) {
  TempDir dir;
  WriteFileBytes(CompactionPathsFor(dir.File("mindwick.db")).temp, Compacted());
  FaultFileSystem fs;
  EXPECT_EQ(RecoverCompaction(dir.File("mindwick.db"), &fs), 1);
  EXPECT_EQ(fs.Calls(FsOp::kSyncDir), 1);
}

// A compaction under a symbolic link renamed the link's target; the table is
// put back there and the link keeps pointing at it.
TEST(RecoverCompactionTest, RestoresASymlinksTarget) {
  TempDir dir;
  const std::string target = dir.File("reminders.db");
  const std::string link = dir.File("mindwick.db");
  std::filesystem::create_symlink("reminders.db", link);
  WriteFileBytes(CompactionPathsFor(target).temp, Compacted());
  EXPECT_EQ(RecoverCompaction(link), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(target), Compacted());
}

// "mindwick.bak" and "mindwick.new" are what an earlier version's compaction
// left, and also what a user calls a copy. Only the pair that compaction
// leaves (the table gone, a complete compacted copy of exactly the backup's
// live records) puts the copy back; a user's copy is never moved or deleted.
TEST(RecoverCompactionTest, TheOldNamesRestoreOnlyACompactionsOwnLeftovers) {
  ImageSpec other_spec = TestSpec({0, 0, 0});
  other_spec.records[1] = StoredRecord(0, TestRow(7));
  const Bytes other = testing::BuildImage(other_spec);
  struct OldCase {
    const char* name;
    std::optional<Bytes> table, old_temp, old_backup;
    int result;
  };
  const OldCase cases[] = {
      {"a compaction stopped between its renames", std::nullopt, Compacted(), Old(), 1},
      {"the user's backup alone", std::nullopt, std::nullopt, Old(), 0},
      {"the user's .new alone", std::nullopt, Compacted(), std::nullopt, 0},
      {"two copies that differ", std::nullopt, other, Old(), 0},
      {"the compacted copy holds one record less", std::nullopt, CompactedImage({0, 1, 0}), Old(),
       0},
      {"the table is there", Old(), Compacted(), Old(), 0},
  };
  for (const OldCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("mindwick.db");
    const std::string old_temp = dir.File("mindwick.new");
    const std::string old_backup = dir.File("mindwick.bak");
    if (c.table) WriteFileBytes(path, *c.table);
    if (c.old_temp) WriteFileBytes(old_temp, *c.old_temp);
    if (c.old_backup) WriteFileBytes(old_backup, *c.old_backup);
    EXPECT_EQ(RecoverCompaction(path), c.result);
    FileSystem* fs = FileSystem::Default();
    if (c.result == 1) {
      EXPECT_EQ(ReadFileBytes(path), Compacted());
      EXPECT_FALSE(fs->Exists(old_temp));
    } else {
      EXPECT_EQ(fs->Exists(path), c.table.has_value());
      if (c.old_temp) {
        EXPECT_EQ(ReadFileBytes(old_temp), *c.old_temp);
      }
    }
    // The backup is the user's or a duplicate: it stays as it was.
    if (c.old_backup) {
      EXPECT_EQ(ReadFileBytes(old_backup), *c.old_backup);
    }
  }
}

}  // namespace
}  // namespace mindwick
