// Replays every committed input of the table fuzz target through the same
// function, so that each seed and each input that ever failed runs under
// ASan/UBSan in the ordinary tests.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/table_open_scan.h"
#include "tests/support/table_image.h"

namespace mindwick {
namespace {

TEST(FuzzCorpusTest, TableOpenFuzzerCorpusReplays) {
  const std::filesystem::path dir =
      std::filesystem::path(MINDWICK_SOURCE_DIR) / "fuzz/corpus/table_open_fuzzer";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    const testing::Bytes bytes = testing::ReadFileBytes(entry.path().string());
    TableOpenScan(bytes.data(), bytes.size());
    ++files;
  }
  EXPECT_GE(files, 20);
}

}  // namespace
}  // namespace mindwick
