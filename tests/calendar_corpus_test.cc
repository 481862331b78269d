// Replays every committed input of the calendar-import fuzz target through
// the same checks in the ordinary tests.
#include <gtest/gtest.h>

#include "fuzz/calendar_import_check.h"
#include "tests/support/corpus_replay.h"

namespace mindwick {
namespace {

TEST(CalendarCorpusTest, EveryInputPassesTheChecks) {
  const int files = testing::ReplayCorpus("calendar_import_fuzzer", CalendarImportCheck);
  EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace mindwick
