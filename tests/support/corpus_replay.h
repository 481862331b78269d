// Replays every committed input of a fuzz target's corpus
// (fuzz/corpus/<target>/) through the target's checks, so each seed and each
// input that ever failed runs under ASan/UBSan in the ordinary tests. Each
// file is read whole and handed to the check under a trace naming it.
// Test-thread only.
#ifndef MINDWICK_TESTS_SUPPORT_CORPUS_REPLAY_H_
#define MINDWICK_TESTS_SUPPORT_CORPUS_REPLAY_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace mindwick::testing {

// Runs check(data, size) on every file of the target's corpus; returns how
// many files it ran.
template <typename Check>
int ReplayCorpus(const char* target, Check check) {
  const std::filesystem::path dir =
      std::filesystem::path(MINDWICK_SOURCE_DIR) / "fuzz/corpus" / target;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    check(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++files;
  }
  return files;
}

}  // namespace mindwick::testing

#endif  // MINDWICK_TESTS_SUPPORT_CORPUS_REPLAY_H_
