/*
 * BuildImage lays out a 52-byte header, 44 bytes per column and then the records as given, using
 * the little-endian writers for the numbers. The other helpers make its input (records, rows, the
 * reminder columns) or move whole images to and from disk.
 */
#include "tests/support/table_image.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace mindwick::testing {

// The caller must have sized b to at least at + 2 bytes; nothing is checked here. The unsigned
// copy gives negative values their two's complement bytes: -2 becomes FE FF.
void PutLe16(Bytes& b, size_t at, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  b[at] = static_cast<uint8_t>(u & 0xff);
  b[at + 1] = static_cast<uint8_t>(u >> 8);
}

void PutLe32(Bytes& b, size_t at, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>((u >> (8 * i)) & 0xff);
}

int32_t GetLe32(const Bytes& b, size_t at) {
  uint32_t u = 0;
  for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return static_cast<int32_t>(u);
}

Bytes BuildImage(const ImageSpec& image_def) {
  // Starts at 1 for the flag byte in front of each row. The reminder columns add up to 138, so
  // their record size is 139.
  int record_size = 1;
  for (const auto& c : image_def.columns) record_size += c.width;
  if (image_def.record_size) record_size = *image_def.record_size;
  int32_t deleted = 0;
  for (const auto& r : image_def.records) deleted += (!r.empty() && r[0] == 1) ? 1 : 0;

  Bytes out(52 + 44 * image_def.columns.size(), 0);
  for (size_t i = 0; i < 36; ++i) out[i] = image_def.reserved_front[i];
  // The overrides change only the header number, not what follows it, so an image can claim more
  // or fewer records than it holds.
  PutLe32(out, 36, image_def.record_count.value_or(static_cast<int32_t>(image_def.records.size())));
  PutLe32(out, 40, image_def.deleted_count.value_or(deleted));
  PutLe16(out, 44, image_def.column_count.value_or(static_cast<int16_t>(image_def.columns.size())));
  PutLe16(out, 46, static_cast<int16_t>(record_size));
  for (size_t i = 0; i < 4; ++i) out[48 + i] = image_def.reserved_back[i];
  for (size_t i = 0; i < image_def.columns.size(); ++i) {
    const ImageColumn& c = image_def.columns[i];
    const size_t at = 52 + 44 * i;
    // Longer names are cut at 32 bytes and shorter ones stay zero-padded; a name of exactly 32
    // bytes has no terminator.
    for (size_t k = 0; k < c.name.size() && k < 32; ++k)
      out[at + k] = static_cast<uint8_t>(c.name[k]);
    out[at + 32] = c.type;
    PutLe16(out, at + 34, c.width);
    PutLe16(out, at + 36, c.offset);
  }
  // Records go in at their own length, unchecked against record_size, so a test can make a
  // truncated or overlong one.
  for (const Bytes& r : image_def.records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

Bytes StoredRecord(uint8_t flag, const Bytes& row) {
  // Sized once and filled: growing a one-byte vector by insert trips g++ 12's
  // false array-bounds warning in Release builds.
  Bytes r(row.size() + 1);
  r[0] = flag;
  std::copy(row.begin(), row.end(), r.begin() + 1);
  return r;
}

// Offsets count from the start of the row, without the flag byte: Message starts at 1 and is 128
// wide, so Date starts at 129.
std::vector<ImageColumn> ReminderImageColumns() {
  return {
      {"Frequency", 1, 1, 0}, {"Message", 0, 128, 1},   {"Date", 5, 4, 129},
      {"Time", 6, 3, 133},    {"DayNumber", 1, 1, 136}, {"LastDayDone", 1, 1, 137},
  };
}

Bytes PatternRow(size_t size, uint8_t seed) {
  Bytes row(size);
  // The sum wraps at 256: with seed 250, index 6 gives 0.
  for (size_t i = 0; i < size; ++i) row[i] = static_cast<uint8_t>(seed + i);
  return row;
}

// A file that cannot be opened reads as empty, the same as an empty file.
Bytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace mindwick::testing
