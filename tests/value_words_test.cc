#include "table/value_words.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace mindwick {
namespace {

TEST(ValueWordsTest, DecimalWordsReadAsAtoiWithoutOverflow) {
  const struct {
    const char* word;
    int64_t value;
  } cases[] = {
      {"42", 42},
      {"-17", -17},
      {"+8", 8},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"2147483648", 2147483648},
      // 2^64 + 5: the value modulo 2^64, whose low bits callers keep.
      {"18446744073709551621", 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDecimalWord(c.word), c.value) << c.word;
  }
  // The longest word: the low 32 bits are those of the exact value 10^30 - 1.
  EXPECT_EQ(static_cast<uint32_t>(ParseDecimalWord("999999999999999999999999999999")), 1073741823u);
}

TEST(ValueWordsTest, DateAndTimeWordsReadPartByPart) {
  const struct {
    const char* word;
    int32_t date;
    int32_t time;
  } cases[] = {
      {"19991231", 1999 * 65536 + 12 * 256 + 31, 19 * 65536 + 99 * 256 + 12},
      {"19990000", 1999 * 65536, 19 * 65536 + 99 * 256},
      {"143000", 1430 * 65536 + 0 * 256, 14 * 65536 + 30 * 256},
      {"083000", 830 * 65536, 8 * 65536 + 30 * 256},
      // Too few digits: the missing parts are 0.
      {"1999", 1999 * 65536, 19 * 65536 + 99 * 256},
      {"199912", 1999 * 65536 + 12 * 256, 19 * 65536 + 99 * 256 + 12},
      {"7", 7 * 65536, 7 * 65536},
      {"", 0, 0},
      // A non-digit ends the reading: it and every later part are 0.
      {"19x91231", 19 * 65536, 19 * 65536},
      {"abc", 0, 0},
      // Signs count toward a part's width, as in scanf.
      {"-999-1-1", -999 * 65536 - 256 - 1, -9 * 65536 + 99 * 256 - 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDateWord(c.word), c.date) << c.word;
    EXPECT_EQ(ParseTimeWord(c.word), c.time) << c.word;
  }
}

TEST(ValueWordsTest, FloatWordsIgnoreTheProcessLocale) {
  EXPECT_EQ(ParseFloatWord("2.5"), 2.5f);
  EXPECT_EQ(ParseFloatWord("-1e3"), -1000.0f);
  EXPECT_EQ(ParseFloatWord("x"), 0.0f);
  EXPECT_TRUE(std::isinf(ParseFloatWord("1e60")));
  EXPECT_TRUE(std::isnan(ParseFloatWord("nan")));
  // A locale with a decimal comma (when the machine has one) changes nothing.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
    EXPECT_EQ(ParseFloatWord("2.5"), 2.5f);
    std::setlocale(LC_NUMERIC, "C");
  }
}

}  // namespace
}  // namespace mindwick
