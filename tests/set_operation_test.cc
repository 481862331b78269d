/*
 * Runs integer, float, text, date and time fields through ApplySetOperator and checks what it
 * leaves in them. The cases start from a raw field buffer, turn an operand word into a value with
 * ReadSetValue for the same column type, apply the operator in place and decode the buffer again.
 * DividesByZero is checked on its own, with values read the same way.
 */
#include "table/set_operation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "table/date_time_math.h"
#include "table/format.h"

namespace mindwick {
namespace {

// Applies one operator to an integer field and returns the result at the column's own width,
// sign-extended to 32 bits, so one table can hold cases for all three widths. The length passed is
// 4 for each type.
int32_t ApplyInt(int type, int32_t field_value, int op, const char* word) {
  uint8_t field[4] = {};
  StoreI32(field, field_value);  // little-endian: the low bytes serve the narrow types
  ApplySetOperator(field, type, 4, op, ReadSetValue(type, word));
  switch (type) {
    case ColChar:
      return static_cast<int8_t>(field[0]);
    case ColShort:
      return LoadI16(field);
    default:
      return LoadI32(field);
  }
}

// Results keep only the low bits of the column: 100 + 200 is 300, which is 256 + 44, so a char
// holds 44. Dividing the smallest value by -1 gives that value again, a case where plain C++ int
// division would overflow.
TEST(SetOperationTest, IntegersWrapInTheirWidth) {
  const struct {
    int type;
    int32_t field;
    int op;
    const char* word;
    int32_t expected;
  } cases[] = {
      {ColChar, 100, SetAdd, "200", 44},  // 200 is the 8-bit -56
      {ColChar, 0, SetAssign, "300", 44},
      {ColChar, -128, SetDivide, "-1", -128},
      {ColChar, 7, SetDivide, "-2", -3},  // truncates toward zero
      {ColChar, 100, SetMultiply, "3", 44},
      {ColShort, 32767, SetAdd, "1", -32768},
      {ColShort, -7, SetDivide, "2", -3},
      {ColLong, INT32_MIN, SetDivide, "-1", INT32_MIN},
      {ColLong, INT32_MIN, SetMultiply, "-1", INT32_MIN},
      {ColLong, INT32_MAX, SetAdd, "1", INT32_MIN},
      {ColLong, 5, SetSubtract, "7", -2},
      {ColLong, 5, SetAssign, "", 0},  // a missing value is 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyInt(c.type, c.field, c.op, c.word), c.expected)
        << "type " << c.type << " " << c.field << " op " << c.op << " " << c.word;
  }
}

// The divisor counts as the column would store it: 256 is 0 in a char but still 256 in a short,
// and the word "x" reads as 0. Only integer columns with the divide operator report a zero
// divisor.
TEST(SetOperationTest, IntegerDivisionByZeroIsRecognisedAfterTruncation) {
  EXPECT_TRUE(DividesByZero(ColLong, SetDivide, ReadSetValue(ColLong, "0")));
  EXPECT_TRUE(DividesByZero(ColChar, SetDivide, ReadSetValue(ColChar, "256")));  // low 8 bits 0
  EXPECT_TRUE(DividesByZero(ColShort, SetDivide, ReadSetValue(ColShort, "x")));
  EXPECT_FALSE(DividesByZero(ColShort, SetDivide, ReadSetValue(ColShort, "256")));
  EXPECT_FALSE(DividesByZero(ColLong, SetMultiply, ReadSetValue(ColLong, "0")));
  EXPECT_FALSE(DividesByZero(ColFloat, SetDivide, ReadSetValue(ColFloat, "0")));
  EXPECT_FALSE(DividesByZero(ColDate, SetDivide, ReadSetValue(ColDate, "0")));
  EXPECT_FALSE(DividesByZero(ColTime, SetDivide, ReadSetValue(ColTime, "0")));
}

// memcpy moves the float in and out of the byte buffer without breaking aliasing or alignment
// rules.
TEST(SetOperationTest, FloatsUseIeeeArithmetic) {
  auto apply = [](float field_value, int op, const char* word) {
    uint8_t field[4];
    std::memcpy(field, &field_value, 4);
    ApplySetOperator(field, ColFloat, 4, op, ReadSetValue(ColFloat, word));
    float out;
    std::memcpy(&out, field, 4);
    return out;
  };
  EXPECT_EQ(apply(1.5f, SetAdd, "0.25"), 1.75f);
  EXPECT_EQ(apply(1.5f, SetAssign, "-2"), -2.0f);
  EXPECT_EQ(apply(3.0f, SetMultiply, "0.5"), 1.5f);
  EXPECT_EQ(apply(1.0f, SetDivide, "0"), std::numeric_limits<float>::infinity());
  // NaN compares unequal even to itself, so EXPECT_EQ could not check this.
  EXPECT_TRUE(std::isnan(apply(0.0f, SetDivide, "0")));
}

// The last of the 8 bytes stays 0, so at most 7 characters fit. A shorter text overwrites the old
// 'z' bytes with zeros up to the end.
TEST(SetOperationTest, TextsAreSetCutAndPadded) {
  std::vector<uint8_t> field(8, 'z');
  ApplySetOperator(field.data(), ColString, 8, SetAssign, ReadSetValue(ColString, "hello"));
  EXPECT_EQ(field, (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', 0, 0, 0}));
  ApplySetOperator(field.data(), ColString, 8, SetAssign, ReadSetValue(ColString, "abcdefghij"));
  EXPECT_EQ(field, (std::vector<uint8_t>{'a', 'b', 'c', 'd', 'e', 'f', 'g', 0}));
  ApplySetOperator(field.data(), ColString, 8, SetAdd, ReadSetValue(ColString, "x"));
  EXPECT_EQ(field[0], 'a');  // only "=" changes a text
}

TEST(SetOperationTest, DatesAndTimesTakePackedValues) {
  uint8_t date[4] = {29, 2, 0xD0, 0x07};  // 29 February 2000
  // 65536 is 1 shifted left by 16, and the year sits in the upper two bytes, so this adds one
  // year. 29 February 2001 does not exist and becomes 1 March.
  ApplySetOperator(date, ColDate, 4, SetAdd, ReadSetValue(ColDate, "65536"));
  EXPECT_EQ(LoadDate(date), (DateParts{1, 3, 2001}));
  uint8_t time[3] = {0, 30, 23};
  // The hour is the third byte, so the same 65536 adds one hour, and 23:30 wraps to 0:30.
  ApplySetOperator(time, ColTime, 3, SetAdd, ReadSetValue(ColTime, "65536"));
  EXPECT_EQ(LoadTime(time), (TimeParts{0, 30, 0}));
  // Only the low 24 bits of a time value count.
  ApplySetOperator(time, ColTime, 3, SetAssign, ReadSetValue(ColTime, "17702400"));  // 0x10E1E00
  EXPECT_EQ(LoadTime(time), (TimeParts{0, 30, 14}));
}

}  // namespace
}  // namespace mindwick
