// Builds table file images byte by byte from the format's offset tables,
// without the engine's codecs, so tests can check the engine against an
// independent reading of the format and hand it damaged files. Also reads and
// writes whole files. Plain functions; safe on any thread.
#ifndef MINDWICK_TESTS_SUPPORT_TABLE_IMAGE_H_
#define MINDWICK_TESTS_SUPPORT_TABLE_IMAGE_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mindwick::testing {

using Bytes = std::vector<uint8_t>;

struct ImageColumn {
  std::string name;
  uint8_t type;
  int16_t width;
  int16_t offset;
};

struct ImageSpec {
  std::array<uint8_t, 36> reserved_front{};
  std::array<uint8_t, 4> reserved_back{};
  // Unset fields are computed: the number of records, the number of records
  // whose flag is 1, 1 + the sum of the widths, the number of columns.
  std::optional<int32_t> record_count;
  std::optional<int32_t> deleted_count;
  std::optional<int16_t> record_size;
  std::optional<int16_t> column_count;
  std::vector<ImageColumn> columns;
  std::vector<Bytes> records;  // stored records, flag byte first
};

Bytes BuildImage(const ImageSpec& image_def);

// A stored record: flag byte, then the row.
Bytes StoredRecord(uint8_t flag, const Bytes& row);

// The reminder table's six columns, straight from its column table.
std::vector<ImageColumn> ReminderImageColumns();

// A row of `size` bytes, each byte = seed + its index.
Bytes PatternRow(size_t size, uint8_t seed);

void PutLe16(Bytes& b, size_t at, int16_t v);
void PutLe32(Bytes& b, size_t at, int32_t v);
int32_t GetLe32(const Bytes& b, size_t at);

Bytes ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const Bytes& bytes);

}  // namespace mindwick::testing

#endif  // MINDWICK_TESTS_SUPPORT_TABLE_IMAGE_H_
