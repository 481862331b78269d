// Replays every committed input of the profile-file fuzz target through the
// same checks in the ordinary tests.
#include <gtest/gtest.h>

#include "fuzz/profile_file_check.h"
#include "tests/support/corpus_replay.h"

namespace mindwick {
namespace {

TEST(ProfileFileCorpusTest, EveryInputPassesTheChecks) {
  const int files = testing::ReplayCorpus("profile_file_fuzzer", ProfileFileCheck);
  EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace mindwick
