/*
 * Checks how SplitStatement cuts a statement into column, operator and value, and which lengths it
 * refuses. Ordinary statements go through a table that compares all three words; the length limits
 * are tried from both sides with built strings.
 */
#include "table/statement_words.h"

#include <gtest/gtest.h>

#include <string>

namespace mindwick {
namespace {

struct SplitCase {
  const char* text;
  const char* column;
  const char* op;
  const char* value;
};

// Runs of spaces, tabs and newlines separate words, and missing words come back empty. Even an
// empty text gives kOk, so a caller must check for missing words itself.
TEST(SplitStatementTest, TakesThreeWordsAsScanfDoes) {
  const SplitCase cases[] = {
      {"Frequency = 1", "Frequency", "=", "1"},
      {"  \tDate\n>=   19990000  ", "Date", ">=", "19990000"},
      {"Message = buy milk", "Message", "=", "buy"},  // the value is one word
      {"Message contains", "Message", "contains", ""},
      {"Message", "Message", "", ""},
      {"", "", "", ""},
      {" \t ", "", "", ""},
  };
  for (const SplitCase& c : cases) {
    StatementWords words;
    ASSERT_EQ(SplitStatement(c.text, &words), SplitResult::kOk) << c.text;
    EXPECT_EQ(words.column, c.column) << c.text;
    EXPECT_EQ(words.op, c.op) << c.text;
    EXPECT_EQ(words.value, c.value) << c.text;
  }
}

TEST(SplitStatementTest, RefusesWhatDoesNotFitAndNeverCuts) {
  // 31 characters is the longest word accepted, and the limit holds for each of the three words.
  const std::string word31(31, 'x');
  const std::string word32(32, 'x');
  StatementWords words;
  EXPECT_EQ(SplitStatement(("Message = " + word31).c_str(), &words), SplitResult::kOk);
  EXPECT_EQ(words.value, word31);
  EXPECT_EQ(SplitStatement(("Message = " + word32).c_str(), &words), SplitResult::kWordTooLong);
  // words still held word31 from the call before, so a refusal must clear it.
  EXPECT_EQ(words.value, "");
  EXPECT_EQ(SplitStatement((word32 + " = 1").c_str(), &words), SplitResult::kWordTooLong);
  EXPECT_EQ(SplitStatement(("A " + word32 + " 1").c_str(), &words), SplitResult::kWordTooLong);
  // Words after the third are ignored, however long.
  EXPECT_EQ(SplitStatement(("A = 1 " + word32).c_str(), &words), SplitResult::kOk);

  // 5 + 250 makes 255 characters, the longest text accepted. One more blank is refused although
  // the words are unchanged.
  const std::string text255 = "A = 1" + std::string(250, ' ');
  EXPECT_EQ(SplitStatement(text255.c_str(), &words), SplitResult::kOk);
  EXPECT_EQ(SplitStatement((text255 + " ").c_str(), &words), SplitResult::kTextTooLong);
}

}  // namespace
}  // namespace mindwick
