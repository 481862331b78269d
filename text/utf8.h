// Cutting UTF-8 text to a byte budget without splitting a character, for the
// fixed-width text columns and settings that hold UTF-8 bytes. A pure
// function; safe on any thread.
#ifndef MINDWICK_TEXT_UTF8_H_
#define MINDWICK_TEXT_UTF8_H_

#include <cstddef>
#include <string>

namespace mindwick {

// The longest prefix of UTF-8 text that has at most max_bytes bytes and ends
// on a character boundary.
std::string CutUtf8(const std::string& text, size_t max_bytes);

}  // namespace mindwick

#endif  // MINDWICK_TEXT_UTF8_H_
