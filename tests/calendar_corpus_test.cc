// Replays every committed input of the calendar-import fuzz target through
// the same checks, so each seed and each input that ever failed runs under
// ASan/UBSan in the ordinary tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/calendar_import_check.h"

namespace mindwick {
namespace {

TEST(CalendarCorpusTest, EveryInputPassesTheChecks) {
  const std::filesystem::path dir =
      std::filesystem::path(MINDWICK_SOURCE_DIR) / "fuzz/corpus/calendar_import_fuzzer";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CalendarImportCheck(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++files;
  }
  EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace mindwick
