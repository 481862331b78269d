// Small tables for the compaction tests: a two-column table built from a list
// of delete flags, and the image its compaction must produce, both written
// from the format's offset tables (not the engine's codecs).
#ifndef MINDWICK_TESTS_COMPRESS_TABLES_H_
#define MINDWICK_TESTS_COMPRESS_TABLES_H_

#include <cstdint>
#include <vector>

#include "tests/support/table_image.h"

namespace mindwick::testing {

inline constexpr int kTestRowSize = 16;  // Id (ColLong 4) + Note (ColString 12)

// Row i of every test table.
inline Bytes TestRow(int i) { return PatternRow(kTestRowSize, static_cast<uint8_t>(17 * i + 3)); }

// One record per flag; record i holds TestRow(i). Reserved bytes are set so
// that losing them shows.
inline ImageSpec TestSpec(const std::vector<uint8_t>& flags) {
  ImageSpec image_def;
  for (size_t i = 0; i < image_def.reserved_front.size(); ++i) {
    image_def.reserved_front[i] = static_cast<uint8_t>(0xA0 + i);
  }
  image_def.reserved_back = {0xDE, 0xAD, 0xBE, 0xEF};
  image_def.columns = {{"Id", 3, 4, 0}, {"Note", 0, 12, 4}};
  for (size_t i = 0; i < flags.size(); ++i) {
    image_def.records.push_back(StoredRecord(flags[i], TestRow(static_cast<int>(i))));
  }
  return image_def;
}

inline Bytes TestImage(const std::vector<uint8_t>& flags) { return BuildImage(TestSpec(flags)); }

// What compaction makes of TestImage(flags): the live records in order, each
// with flag 0, and the counts set to them.
inline Bytes CompactedImage(const std::vector<uint8_t>& flags) {
  ImageSpec image_def = TestSpec({});
  for (size_t i = 0; i < flags.size(); ++i) {
    if (flags[i] != 1) image_def.records.push_back(StoredRecord(0, TestRow(static_cast<int>(i))));
  }
  return BuildImage(image_def);
}

// The indexes of the live records.
inline std::vector<int> LiveIndexes(const std::vector<uint8_t>& flags) {
  std::vector<int> live;
  for (size_t i = 0; i < flags.size(); ++i) {
    if (flags[i] != 1) live.push_back(static_cast<int>(i));
  }
  return live;
}

}  // namespace mindwick::testing

#endif  // MINDWICK_TESTS_COMPRESS_TABLES_H_
