// Cutting UTF-8 text to a byte budget without splitting a character, for the
// fixed-width text columns and settings that hold UTF-8 bytes, and repairing
// text that must be well-formed UTF-8 (a calendar file). Pure functions; safe
// on any thread.
#ifndef MINDWICK_TEXT_UTF8_H_
#define MINDWICK_TEXT_UTF8_H_

#include <cstddef>
#include <string>

namespace mindwick {

// The longest prefix of UTF-8 text that has at most max_bytes bytes and ends
// on a character boundary.
std::string CutUtf8(const std::string& text, size_t max_bytes);

// text with every byte that is not part of a well-formed UTF-8 sequence
// (overlong forms, surrogates and values past U+10FFFF included) replaced by
// U+FFFD; text itself when it is well formed.
std::string ValidUtf8(const std::string& text);

}  // namespace mindwick

#endif  // MINDWICK_TEXT_UTF8_H_
