// Utf8Text: the two UTF-8 repairs a calendar file needs. Calendar files are
// UTF-8 by rule, while a stored message is whatever bytes it was given (an
// older cut may have split a character). Pure functions; safe on any thread.
#ifndef MINDWICK_CALENDAR_UTF8_TEXT_H_
#define MINDWICK_CALENDAR_UTF8_TEXT_H_

#include <cstddef>
#include <string>

namespace mindwick {

// The longest prefix of text of at most max_bytes that ends on a character
// boundary (text is taken as UTF-8; a stray byte counts as one character).
std::string CutAtCharBoundary(const std::string& text, size_t max_bytes);

// text with every byte that is not part of a well-formed UTF-8 sequence
// replaced by U+FFFD; text itself when it is well formed.
std::string ValidUtf8(const std::string& text);

}  // namespace mindwick

#endif  // MINDWICK_CALENDAR_UTF8_TEXT_H_
