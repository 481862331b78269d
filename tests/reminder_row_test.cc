/*
 * Holds the 138-byte stored form of a reminder row from both sides. Hand-built bytes are decoded
 * and checked field by field, then encoded again and compared byte for byte. The other tests keep
 * the limits of the message text and check that the column list takes up as many bytes as the
 * codec's row.
 */
#include "reminders/reminder_row.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace mindwick {
namespace {

using Bytes = std::array<uint8_t, kReminderRowSize>;

Bytes Encoded(const ReminderRow& row) {
  Bytes b{};
  EncodeRow(row, b.data());
  return b;
}

TEST(ReminderRowCodec, DecodesEveryFieldByItsOffset) {
  Bytes b{};
  b[0] = 1;
  std::memcpy(&b[1], "Dentist", 7);
  b[129] = 4;     // day
  b[130] = 7;     // month
  b[131] = 0xD0;  // year 2000, little-endian
  b[132] = 0x07;
  b[133] = 0;   // second
  b[134] = 30;  // minute
  b[135] = 9;   // hour
  b[136] = 0;
  b[137] = 4;
  const ReminderRow row = DecodeRow(b.data());
  EXPECT_EQ(row.frequency, SpecificDate);
  EXPECT_EQ(row.Message(), "Dentist");
  EXPECT_EQ(row.day, 4);
  EXPECT_EQ(row.month, 7);
  EXPECT_EQ(row.year, 2000);
  EXPECT_EQ(row.minute, 30);
  EXPECT_EQ(row.hour, 9);
  EXPECT_EQ(row.last_day_done, 4);
  EXPECT_EQ(Encoded(row), b);
}

TEST(ReminderRowCodec, EveryByteSurvivesDecodeAndEncode) {
  // A rewrite of a due row must not change any byte but the marker, even
  // bytes the program itself never writes (text after the NUL, signed values).
  Bytes b{};
  // As 7 shares no factor with 256, all 138 bytes differ, so two swapped fields would show. Index
  // 36 gives 255 and index 37 wraps to 6. Day at offset 129 gets 138, which is negative as a
  // signed byte.
  for (int i = 0; i < kReminderRowSize; ++i) b[i] = static_cast<uint8_t>(i * 7 + 3);
  EXPECT_EQ(Encoded(DecodeRow(b.data())), b);
}

TEST(ReminderRowMessage, IsCutTo126CharactersAndPaddedWithZeros) {
  ReminderRow row;
  // Filled with a visible letter first, so a byte that SetMessage fails to clear shows up below.
  row.message.fill('x');
  row.SetMessage(std::string(130, 'a'));
  EXPECT_EQ(row.Message(), std::string(126, 'a'));
  EXPECT_EQ(row.message[126], '\0');
  EXPECT_EQ(row.message[127], '\0');
  row.SetMessage("short");
  EXPECT_EQ(row.Message(), "short");
  EXPECT_EQ(row.message[5], '\0');
  EXPECT_EQ(row.message[100], '\0');
}

TEST(ReminderRowMessage, UnterminatedStoredTextReadsAsAtMost126Characters) {
  Bytes b{};
  std::memset(&b[1], 'z', kMessageWidth);  // a damaged row: no NUL at all
  EXPECT_EQ(DecodeRow(b.data()).Message(), std::string(126, 'z'));
}

TEST(ReminderColumnsTest, SixColumnsFill138Bytes) {
  const std::vector<ColumnDef> cols = ReminderColumns();
  ASSERT_EQ(cols.size(), 6u);
  const char* names[] = {"Frequency", "Message", "Date", "Time", "DayNumber", "LastDayDone"};
  const ColumnType types[] = {ColChar, ColString, ColDate, ColTime, ColChar, ColChar};
  int total = 0;
  for (size_t i = 0; i < cols.size(); ++i) {
    EXPECT_EQ(cols[i].name, names[i]);
    EXPECT_EQ(cols[i].type, types[i]);
    total += cols[i].width;
  }
  // The offsets used in the first test give 1 + 128 + 4 + 3 + 1 + 1 = 138.
  EXPECT_EQ(total, kReminderRowSize);
}

}  // namespace
}  // namespace mindwick
