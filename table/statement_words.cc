/*
 * Cuts the text into words in one forward pass after a bounded length check, emptying the output
 * on either refusal.
 */
#include "table/statement_words.h"

#include <cstring>

namespace mindwick {

bool IsStatementSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

SplitResult SplitStatement(const char* text, StatementWords* out) {
  *out = StatementWords{};
  // strnlen: never look further than one byte past the longest text we keep.
  if (strnlen(text, kMaxStatementText + 1) > static_cast<size_t>(kMaxStatementText)) {
    return SplitResult::kTextTooLong;
  }
  std::string* words[3] = {&out->column, &out->op, &out->value};
  const char* p = text;
  for (std::string* word : words) {
    while (*p != '\0' && IsStatementSpace(*p)) ++p;
    const char* start = p;
    while (*p != '\0' && !IsStatementSpace(*p)) ++p;
    // Text after the third word is never measured here; a third word of 32 characters is refused
    // and the two already stored are cleared.
    if (p - start > kMaxStatementWord) {
      *out = StatementWords{};
      return SplitResult::kWordTooLong;
    }
    word->assign(start, p);
  }
  return SplitResult::kOk;
}

}  // namespace mindwick
