// The header and column codecs against hand-placed bytes: every field at its
// offset, little-endian, reserved bytes carried through.
#include "table/format.h"

#include <gtest/gtest.h>

#include <numeric>

#include "tests/support/table_image.h"

namespace mindwick {
namespace {

using testing::Bytes;

TEST(FormatTest, HeaderFieldsSitAtTheirOffsetsAndReservedBytesRoundTrip) {
  Bytes raw(kHeaderSize);
  std::iota(raw.begin(), raw.end(), uint8_t{100});  // every reserved byte distinct
  testing::PutLe32(raw, 36, -2);
  testing::PutLe32(raw, 40, 0x01020304);
  testing::PutLe16(raw, 44, 6);
  testing::PutLe16(raw, 46, -139);

  const TableHeader h = DecodeHeader(raw.data());
  EXPECT_EQ(h.record_count, -2);
  EXPECT_EQ(h.deleted_count, 0x01020304);
  EXPECT_EQ(h.column_count, 6);
  EXPECT_EQ(h.record_size, -139);
  EXPECT_EQ(h.reserved_front[0], 100);
  // The byte at offset n was filled with 100 + n, so 151 places this one at offset 51 and the
  // start of reserved_back at 48, right after record_size.
  EXPECT_EQ(h.reserved_back[3], 151);

  Bytes back(kHeaderSize);
  EncodeHeader(h, back.data());
  // The buffer started as zeros and no filled byte is zero, so a byte the encoder skips shows up
  // as a difference.
  EXPECT_EQ(back, raw);
}

TEST(FormatTest, ColumnFieldsSitAtTheirOffsetsAndReservedBytesRoundTrip) {
  Bytes raw(kColumnDescSize);
  // Here offset n holds n + 1. That is why name[31] reads 32, reserved_type at offset 33 reads 34,
  // and reserved_tail[5] reads 44 from offset 43.
  std::iota(raw.begin(), raw.end(), uint8_t{1});
  raw[32] = 6;
  testing::PutLe16(raw, 34, 0x0203);
  testing::PutLe16(raw, 36, -5);

  const ColumnDesc c = DecodeColumn(raw.data());
  EXPECT_EQ(c.name[0], 1);
  EXPECT_EQ(c.name[31], 32);
  EXPECT_EQ(c.type, ColTime);
  EXPECT_EQ(c.reserved_type, 34);
  EXPECT_EQ(c.width, 0x0203);
  EXPECT_EQ(c.offset, -5);
  EXPECT_EQ(c.reserved_tail[5], 44);

  Bytes back(kColumnDescSize);
  EncodeColumn(c, back.data());
  EXPECT_EQ(back, raw);
}

TEST(FormatTest, IntegersAreLittleEndianTwosComplement) {
  uint8_t b[4];
  // -2 is 0xfffffffe, so the low byte 0xfe comes first.
  StoreI32(b, -2);
  EXPECT_EQ(b[0], 0xfe);
  EXPECT_EQ(b[3], 0xff);
  EXPECT_EQ(LoadI32(b), -2);
  StoreI16(b, 0x1234);
  EXPECT_EQ(b[0], 0x34);
  EXPECT_EQ(b[1], 0x12);
  EXPECT_EQ(LoadI16(b), 0x1234);
}

TEST(FormatTest, TypeNames) {
  EXPECT_STREQ(ColumnTypeName(ColString), "ColString");
  EXPECT_STREQ(ColumnTypeName(ColTime), "ColTime");
  // 7 is one past ColTime, the 6 used above; codes outside the types give "?" and not null.
  EXPECT_STREQ(ColumnTypeName(7), "?");
  EXPECT_STREQ(ColumnTypeName(-1), "?");
}

}  // namespace
}  // namespace mindwick
