// The table tool's side of compaction: the compress statement, and the
// recovery of an interrupted compaction before the tool opens a table.
#include <gtest/gtest.h>

#include <sstream>

#include "table/compaction_paths.h"
#include "table/table_file.h"
#include "tests/compress_tables.h"
#include "tests/support/fault_file_system.h"
#include "tests/support/temp_dir.h"
#include "tools/exec_statements.h"
#include "tools/table_tool.h"

namespace mindwick {
namespace {

using testing::CompactedImage;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::TestImage;
using testing::WriteFileBytes;

// Runs the tool against small tables built from one flag per record, 1 for deleted, and compares
// the bytes left on disk. Exec opens the table, runs a script and closes the table again on
// return, so the file can be read afterwards. The recovery tests go through ToolMain instead,
// because the repair has to happen before a command opens its table.
std::string Exec(const std::string& path, const std::string& script) {
  TableFile table(path);
  std::istringstream in(script);
  std::ostringstream out;
  RunExec(table, in, out);
  return out.str();
}

TEST(ToolCompressTest, CompressPrintsItsResultOrTheFailureLine) {
  TempDir dir;
  const std::string path = dir.File("t.db");
  WriteFileBytes(path, TestImage({0, 0, 1, 0}));
  // The first delete turns the flags into 1, 0, 1, 0, so compress keeps two records, numbered 0
  // and 1, and read 2 is past the end. The extra word makes "compress now" an unknown statement,
  // which does not stop the script.
  EXPECT_EQ(Exec(path, "delete 0\ncompress\ncompress now\nread 2\nerror\n"),
            "0\n"
            "0\n"
            "?\tcompress now\n"
            "-1\t1201\tRead error - ivalid record number\n"
            "1201\tRead error - ivalid record number\n");
  EXPECT_EQ(ReadFileBytes(path), CompactedImage({1, 0, 1, 0}));

  // A table may be called anything, an old working name included.
  const std::string odd = dir.File("t.new");
  WriteFileBytes(odd, TestImage({1, 0}));
  EXPECT_EQ(Exec(odd, "compress\n"), "0\n");
  EXPECT_EQ(ReadFileBytes(odd), CompactedImage({1, 0}));
}

TEST(ToolCompressTest, AnInterruptedCompactionIsRestoredBeforeTheTableIsOpened) {
  for (const char* command : {"info", "exec", "create"}) {
    SCOPED_TRACE(command);
    TempDir dir;
    const std::string path = dir.File("mindwick.db");
    const std::vector<uint8_t> flags = {0, 1, 0};
    WriteFileBytes(dir.File("mindwick.bak"), TestImage(flags));
    // Both the old table and its compacted copy are there but no mindwick.db. The compacted copy,
    // with records 0 and 2, is the one expected in its place.
    WriteFileBytes(dir.File("mindwick.new"), CompactedImage(flags));
    std::istringstream in("");
    std::ostringstream out, err;
    // create must find the restored table and refuse to overwrite it.
    const int expected = std::string(command) == "create" ? 1 : 0;
    EXPECT_EQ(ToolMain({command, path}, in, out, err), expected) << err.str();
    EXPECT_EQ(ReadFileBytes(path), CompactedImage(flags));
  }
}

TEST(ToolCompressTest, ARecoveryThatFailsStopsTheTool) {
  TempDir dir;
  const std::string path = dir.File("mindwick.db");
  WriteFileBytes(CompactionPathsFor(path).temp, CompactedImage({0, 0}));
  testing::FaultFileSystem fs;
  fs.FailAt(testing::FsOp::kRename, 0);
  std::istringstream in("");
  std::ostringstream out, err;
  EXPECT_EQ(ToolMain({"info", path}, in, out, err, &fs), 1);
  EXPECT_EQ(err.str(), "mindwick-table: " + path +
                           ": could not restore the table from an interrupted compaction\n");
  // An opened table would make info print its counts, so empty output shows the tool stopped
  // before that.
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace mindwick
