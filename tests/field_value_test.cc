/*
 * Checks how a stored column value compares with a query's value and with another stored value.
 * For queries, a test builds the raw field bytes, has ReadQueryValue parse the text for the same
 * column type, and gives both to TestField with an operator code. For sorting, two raw fields go
 * to CompareKeys, whose sign is the order. The last test ties the two text forms together: keys
 * rewritten by FoldTextKey must fall in the same order under memcmp as CompareKeys gave before.
 */
#include "table/field_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace mindwick {
namespace {

// Text shorter than the width is padded with zeros; longer text is cut and leaves no NUL, as does
// text that fits exactly. NULs inside the string are copied too, which the folding test uses to
// place bytes after the end of a text.
std::vector<uint8_t> TextField(const std::string& text, int width) {
  std::vector<uint8_t> field(static_cast<size_t>(width), 0);
  std::memcpy(field.data(), text.data(), text.size() < field.size() ? text.size() : field.size());
  return field;
}

// Copies the bit pattern, so NaN and the sign of zero reach the comparison unchanged.
std::vector<uint8_t> FloatField(float value) {
  std::vector<uint8_t> field(4);
  std::memcpy(field.data(), &value, 4);
  return field;
}

TEST(FieldValueTest, OperatorWordsIgnoreCase) {
  EXPECT_EQ(FindQueryOperator("="), OpEqual);
  EXPECT_EQ(FindQueryOperator("!="), OpNotEqual);
  EXPECT_EQ(FindQueryOperator(">="), OpGreaterEqual);
  EXPECT_EQ(FindQueryOperator("CONTAINS"), OpContains);
  EXPECT_EQ(FindQueryOperator("Contains"), OpContains);
  // -1 stands for any word that is no operator, the empty one included.
  EXPECT_EQ(FindQueryOperator("like"), -1);
  EXPECT_EQ(FindQueryOperator("=="), -1);
  EXPECT_EQ(FindQueryOperator(""), -1);
}

// The '[' case fixes the direction of folding: 'Z' is 0x5a, so folding to upper case would make
// '[' the greater one.
TEST(FieldValueTest, TextTestsFoldOnlyAsciiLetters) {
  const struct {
    const char* field;
    int op;
    const char* value;
    bool match;
  } cases[] = {
      {"Buy MILK today", OpContains, "milk", true},
      {"Buy MILK today", OpContains, "milky", false},
      {"Buy MILK today", OpContains, "", true},
      {"BUY", OpEqual, "buy", true},
      {"BUY", OpNotEqual, "buy", false},
      {"buy", OpEqual, "bu", false},
      {"bu", OpLess, "buy", true},  // a prefix is the smaller text
      {"buy", OpGreater, "bu", true},
      {"apple", OpLess, "Banana", true},
      {"Zebra", OpGreater, "apple", true},
      {"a", OpLessEqual, "A", true},
      {"\xe9t\xe9", OpEqual, "\xc9T\xc9", false},  // only A-Z fold
      {"\xe9", OpGreater, "z", true},              // unsigned bytes
      {"[", OpGreater, "Z", false},                // '[' (0x5b) < 'z' (0x7a)
  };
  for (const auto& c : cases) {
    const auto field = TextField(c.field, 16);
    QueryValue value = ReadQueryValue(ColString, c.value);
    EXPECT_EQ(TestField(field.data(), ColString, 16, c.op, value, 16), c.match)
        << c.field << " op " << c.op << " " << c.value;
  }
}

TEST(FieldValueTest, TextWithoutNulEndsAtTheFieldWidth) {
  // The two X bytes lie beyond the width of 4, like the start of a neighbouring column. A read
  // that went on to the next NUL would find "dX" and fail the last check.
  const std::vector<uint8_t> field = {'a', 'b', 'c', 'd', 'X', 'X'};
  EXPECT_EQ(FieldText(field.data(), 4), "abcd");
  EXPECT_TRUE(TestField(field.data(), ColString, 4, OpEqual, ReadQueryValue(ColString, "ABCD"), 8));
  EXPECT_FALSE(
      TestField(field.data(), ColString, 4, OpContains, ReadQueryValue(ColString, "dX"), 8));
}

TEST(FieldValueTest, ContainsValueAsWideAsTheWidestColumnMatchesNothing) {
  const auto field = TextField("abcdefg", 8);
  EXPECT_TRUE(
      TestField(field.data(), ColString, 8, OpContains, ReadQueryValue(ColString, "abcdefg"), 8));
  const std::vector<uint8_t> full = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  // The field holds exactly these eight bytes, yet there is no match, because the value is as long
  // as the last argument, 8. The seven-byte value above is still below that limit.
  EXPECT_FALSE(
      TestField(full.data(), ColString, 8, OpContains, ReadQueryValue(ColString, "abcdefgh"), 8));
}

// Query numbers are narrowed to the column's type: 300 is 0x12C and keeps 0x2C, which is 44, while
// 65534 becomes -2 as a short. Dates are stored as day, month and little-endian year, and compare
// as year * 10000 + month * 100 + day, so {31, 12, 0xCF, 0x07} is 19991231. That lets 19990000
// serve as a bound although it is no real day. Times are stored as second, minute, hour.
TEST(FieldValueTest, NumbersCompareInTheirTypesArithmetic) {
  const uint8_t char44[] = {44};
  const uint8_t char_minus1[] = {0xFF};
  const uint8_t short_minus2[] = {0xFE, 0xFF};
  const uint8_t long_big[] = {0x00, 0x00, 0x00, 0x80};     // INT32_MIN
  const uint8_t date_1999_12_31[] = {31, 12, 0xCF, 0x07};  // 1999
  const uint8_t date_2000_1_1[] = {1, 1, 0xD0, 0x07};      // 2000
  const uint8_t time_14_30[] = {0, 30, 14};
  const uint8_t time_8_30_1[] = {1, 30, 8};
  const struct {
    const uint8_t* field;
    int type;
    int op;
    const char* value;
    bool match;
  } cases[] = {
      {char44, ColChar, OpEqual, "300", true},  // 300 keeps its low 8 bits
      {char_minus1, ColChar, OpLess, "0", true},
      {char_minus1, ColChar, OpEqual, "255", true},
      {short_minus2, ColShort, OpEqual, "65534", true},
      {long_big, ColLong, OpLess, "-2147483647", true},
      {long_big, ColLong, OpEqual, "2147483648", true},
      {date_1999_12_31, ColDate, OpGreaterEqual, "19990000", true},
      {date_1999_12_31, ColDate, OpLess, "20000000", true},
      {date_2000_1_1, ColDate, OpLess, "20000000", false},
      {date_1999_12_31, ColDate, OpEqual, "19991231", true},
      {date_1999_12_31, ColDate, OpEqual, "1999", false},
      {time_14_30, ColTime, OpGreater, "120000", true},
      {time_14_30, ColTime, OpEqual, "1430", true},  // missing seconds are 0
      {time_8_30_1, ColTime, OpLessEqual, "083000", false},
      {time_8_30_1, ColTime, OpLessEqual, "083001", true},
      {time_8_30_1, ColTime, OpGreater, "-1", true},
  };
  for (const auto& c : cases) {
    // The width is given as 4 for each type, though the char arrays hold one byte and the time
    // arrays three. The comparison has to take its size from the type, or it would read past them.
    EXPECT_EQ(TestField(c.field, c.type, 4, c.op, ReadQueryValue(c.type, c.value), 8), c.match)
        << "type " << c.type << " op " << c.op << " " << c.value;
  }
}

TEST(FieldValueTest, FloatsCompareExactlyAndNanMatchesOnlyNotEqual) {
  const auto half = FloatField(0.5f);
  const auto nan = FloatField(std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(TestField(half.data(), ColFloat, 4, OpEqual, ReadQueryValue(ColFloat, "0.5"), 4));
  // No tolerance is applied: 0.50001 is a different float from 0.5.
  EXPECT_FALSE(
      TestField(half.data(), ColFloat, 4, OpEqual, ReadQueryValue(ColFloat, "0.50001"), 4));
  // Stepping through the operators relies on their codes being consecutive from OpEqual to
  // OpGreaterEqual.
  for (int op = OpEqual; op <= OpGreaterEqual; ++op) {
    EXPECT_EQ(TestField(nan.data(), ColFloat, 4, op, ReadQueryValue(ColFloat, "nan"), 4),
              op == OpNotEqual)
        << op;
  }
}

TEST(FieldValueTest, SortKeysFormAStrictWeakOrderWithNanFirst) {
  const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                          -std::numeric_limits<float>::infinity(),
                          -1.0f,
                          -0.0f,
                          0.0f,
                          2.0f,
                          std::numeric_limits<float>::infinity()};
  // Rank of each value in the order: NaN, -inf, -1, 0 (both zeros), 2, inf.
  const int rank[] = {0, 1, 2, 3, 3, 4, 5};
  // All 49 pairs are tried in both directions, so a NaN must equal itself and both zeros must tie.
  // A sort given an order that breaks these rules has undefined behaviour.
  for (int i = 0; i < 7; ++i) {
    for (int j = 0; j < 7; ++j) {
      const auto a = FloatField(values[i]);
      const auto b = FloatField(values[j]);
      const int expected = rank[i] < rank[j] ? -1 : (rank[i] > rank[j] ? 1 : 0);
      EXPECT_EQ(CompareKeys(ColFloat, a.data(), b.data(), 4), expected) << i << " " << j;
    }
  }
  const auto apple = TextField("apple", 8);
  const auto banana = TextField("Banana", 8);
  const auto milk_upper = TextField("Milk", 8);
  const auto milk_lower = TextField("milk", 8);
  EXPECT_LT(CompareKeys(ColString, apple.data(), banana.data(), 8), 0);
  EXPECT_EQ(CompareKeys(ColString, milk_upper.data(), milk_lower.data(), 8), 0);
  const uint8_t dec31_1999[] = {31, 12, 0xCF, 0x07};
  const uint8_t jan1_2000[] = {1, 1, 0xD0, 0x07};
  // The stored bytes begin with the day, so comparing them directly would put 31 December 1999
  // after 1 January 2000. The time pair below is chosen likewise: its seconds, stored first, would
  // reverse the result.
  EXPECT_LT(CompareKeys(ColDate, dec31_1999, jan1_2000, 4), 0);
  const uint8_t t_23_0_0[] = {0, 0, 23};
  const uint8_t t_0_59_59[] = {59, 59, 0};
  EXPECT_GT(CompareKeys(ColTime, t_23_0_0, t_0_59_59, 3), 0);
}

TEST(FieldValueTest, FoldedTextKeysCompareAsBytesInTheKeyOrder) {
  using namespace std::string_literals;
  // The s suffix keeps the characters after an embedded NUL. "ab", "aB\0zz" and "ab\0AA" must all
  // tie, so what follows the NUL may not influence the folded key. "zebra!" fills the six bytes
  // without a NUL.
  const std::string texts[] = {""s,    "a"s, "A"s, "ab"s,   "aB\0zz"s, "ab\0AA"s,
                               "abc"s, "b"s, "["s, "\xe9"s, "Zebra"s,  "zebra!"s};
  for (const std::string& x : texts) {
    for (const std::string& y : texts) {
      std::vector<uint8_t> a = TextField(x, 6);
      std::vector<uint8_t> b = TextField(y, 6);
      // This has to come before the folding, which rewrites both buffers in place.
      const int order = CompareKeys(ColString, a.data(), b.data(), 6);
      FoldTextKey(a.data(), 6);
      FoldTextKey(b.data(), 6);
      const int bytes = std::memcmp(a.data(), b.data(), 6);
      // memcmp promises only a sign, so the two results are compared by sign and not by value.
      EXPECT_EQ(order < 0, bytes < 0) << x << " " << y;
      EXPECT_EQ(order == 0, bytes == 0) << x << " " << y;
    }
  }
}

}  // namespace
}  // namespace mindwick
