// Letter case as every part of Mindwick compares names and texts: A-Z fold
// to a-z and every other byte stays as it is, so UTF-8 text beyond ASCII is
// compared byte by byte and no locale is consulted. Used by the table
// engine's queries and sort, the settings file's section and key names and
// the weekday names. Pure functions; safe on any thread.
#ifndef MINDWICK_TEXT_ASCII_CASE_H_
#define MINDWICK_TEXT_ASCII_CASE_H_

#include <string_view>

namespace mindwick {

inline unsigned char FoldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Texts compared with A-Z folded, as unsigned bytes; a prefix is smaller.
int CompareFolded(std::string_view a, std::string_view b);
bool EqualFolded(std::string_view a, std::string_view b);

}  // namespace mindwick

#endif  // MINDWICK_TEXT_ASCII_CASE_H_
