// Replays every committed input of the table fuzz target through the same
// function in the ordinary tests.
#include <gtest/gtest.h>

#include "fuzz/table_open_scan.h"
#include "tests/support/corpus_replay.h"

namespace mindwick {
namespace {

TEST(FuzzCorpusTest, TableOpenFuzzerCorpusReplays) {
  const int files = testing::ReplayCorpus("table_open_fuzzer", TableOpenScan);
  EXPECT_GE(files, 20);
}

}  // namespace
}  // namespace mindwick
