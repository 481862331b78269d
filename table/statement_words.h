// Splits a query text or a set statement into its three words, the way the
// C format "%s %s %s" takes them: leading white space is skipped, each word
// runs to the next white space, and anything after the third word is ignored.
// A word that is not there is empty. The engine keeps at most 255 characters
// of text and 31 of a word; a longer text, or a longer one of the three
// words, is refused rather than cut, so that no query or statement ever
// means something other than what was written. Pure; safe on any thread.
#ifndef MINDWICK_TABLE_STATEMENT_WORDS_H_
#define MINDWICK_TABLE_STATEMENT_WORDS_H_

#include <string>

namespace mindwick {

inline constexpr int kMaxStatementText = 255;
inline constexpr int kMaxStatementWord = 31;

struct StatementWords {
  std::string column;
  std::string op;
  std::string value;
};

enum class SplitResult { kOk, kTextTooLong, kWordTooLong };

// `text` must not be null. On kOk, `out` holds the three words (missing ones
// empty); otherwise `out` is left empty.
SplitResult SplitStatement(const char* text, StatementWords* out);

// The white space of the C locale: space, \t, \n, \v, \f, \r.
bool IsStatementSpace(char c);

}  // namespace mindwick

#endif  // MINDWICK_TABLE_STATEMENT_WORDS_H_
