// The on-disk layout of a table file, and the codecs that turn its header and
// column descriptors into bytes and back. Every multi-byte integer is
// little-endian; nothing is padded; reserved bytes are carried through
// unchanged. Pure functions on caller-owned memory: safe on any thread.
//
//   TableHeader (52 bytes, offset 0)
//   | offset | width | field                                    |
//   |      0 |    36 | reserved, kept as read                   |
//   |     36 |     4 | int32 record count (deleted included)    |
//   |     40 |     4 | int32 deleted count                      |
//   |     44 |     2 | int16 column count                       |
//   |     46 |     2 | int16 record size (delete flag included) |
//   |     48 |     4 | reserved, kept as read                   |
//
//   ColumnDesc (44 bytes each, from offset 52)
//   | offset | width | field                                    |
//   |      0 |    32 | name, NUL-terminated, at most 31 chars   |
//   |     32 |     1 | uint8 ColumnType code 0..6               |
//   |     33 |     1 | reserved                                 |
//   |     34 |     2 | int16 width                              |
//   |     36 |     2 | int16 offset within the record data      |
//   |     38 |     6 | reserved                                 |
//
//   Records from 52 + 44 * column count, record size bytes each: one delete
//   flag byte (1 = deleted, anything else live) then the record data.
#ifndef MINDWICK_TABLE_FORMAT_H_
#define MINDWICK_TABLE_FORMAT_H_

#include <array>
#include <cstdint>

namespace mindwick {

inline constexpr int kHeaderSize = 52;
inline constexpr int kColumnDescSize = 44;
inline constexpr int kColumnNameSize = 32;
inline constexpr uint8_t kDeletedFlag = 1;
inline constexpr uint8_t kLiveFlag = 0;

enum ColumnType : uint8_t {
  ColString = 0,
  ColChar = 1,
  ColShort = 2,
  ColLong = 3,
  ColFloat = 4,
  ColDate = 5,
  ColTime = 6,
};
inline constexpr int kColumnTypeCount = 7;

// Name of a column type as tools print it ("ColString", ...); "?" outside 0..6.
const char* ColumnTypeName(int type);

// Whether a column of the type may have this width: exactly the stored
// width, or at least 1 byte of text. False for a code outside 0..6.
bool WidthFitsType(int type, int width);

struct TableHeader {
  std::array<uint8_t, 36> reserved_front{};
  int32_t record_count = 0;
  int32_t deleted_count = 0;
  int16_t column_count = 0;
  int16_t record_size = 0;
  std::array<uint8_t, 4> reserved_back{};
};

struct ColumnDesc {
  std::array<char, kColumnNameSize> name{};
  uint8_t type = 0;
  uint8_t reserved_type = 0;
  int16_t width = 0;
  int16_t offset = 0;
  std::array<uint8_t, 6> reserved_tail{};
};

void EncodeHeader(const TableHeader& header, uint8_t out[kHeaderSize]);
TableHeader DecodeHeader(const uint8_t in[kHeaderSize]);
void EncodeColumn(const ColumnDesc& column, uint8_t out[kColumnDescSize]);
ColumnDesc DecodeColumn(const uint8_t in[kColumnDescSize]);

// Little-endian helpers used by every codec in the engine; inline, since
// queries and sorts decode a field of every record with them.
inline int16_t LoadI16(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

inline int32_t LoadI32(const uint8_t* p) {
  const uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                     (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  return static_cast<int32_t>(v);
}

inline void StoreI16(uint8_t* p, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  p[0] = static_cast<uint8_t>(u & 0xff);
  p[1] = static_cast<uint8_t>(u >> 8);
}

inline void StoreI32(uint8_t* p, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((u >> (8 * i)) & 0xff);
}

}  // namespace mindwick

#endif  // MINDWICK_TABLE_FORMAT_H_
