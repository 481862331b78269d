/*
 * Turns raw record bytes and query words into typed values, then tests or orders them. A query
 * word passes through ReadQueryValue into a FieldCondition, which reduces an integer comparison to
 * a range and folds a "contains" text once; Matches then checks fields against that prepared
 * state. Text and float fields take the slower route through MatchesOther. Sorting uses
 * CompareKeys directly, or memcmp after FoldTextKey has normalised the text keys. Nothing here
 * keeps state between calls.
 */
#include "table/field_value.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "table/value_words.h"

namespace mindwick {
namespace {

// Needs no more than operator<, so a NaN would come out equal to any number; CompareKeys deals
// with NaNs before calling it.
template <typename T>
int Order(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Serves floats directly and text through a comparison result set against 0. With a NaN on either
// side, OpNotEqual alone holds. An unknown operator, or OpContains, is false.
template <typename T>
bool ApplyOperator(int op, T field, T value) {
  switch (op) {
    case OpEqual:
      return field == value;
    case OpNotEqual:
      return field != value;
    case OpLess:
      return field < value;
    case OpLessEqual:
      return field <= value;
    case OpGreater:
      return field > value;
    case OpGreaterEqual:
      return field >= value;
    default:
      return false;
  }
}

}  // namespace

int FindQueryOperator(const std::string& word) {
  // The index found is returned as the QueryOperator code, so the words must stay in the order of
  // that enum.
  static constexpr const char* kWords[] = {"=", "!=", "<", "<=", ">", ">=", "contains"};
  for (int i = 0; i < 7; ++i) {
    if (EqualFolded(word, kWords[i])) return i;
  }
  return -1;
}

std::string_view FieldText(const uint8_t* field, int width) {
  if (width <= 0) return {};
  const char* text = reinterpret_cast<const char*>(field);
  // The view points into the record's own bytes, so it must not outlive them.
  return std::string_view(text, strnlen(text, static_cast<size_t>(width)));
}

float FieldFloat(const uint8_t* field) {
  float value;
  std::memcpy(&value, field, sizeof value);  // the engine runs on little-endian hosts only
  return value;
}

QueryValue ReadQueryValue(int type, const std::string& word) {
  QueryValue value;
  switch (type) {
    case ColString:
      value.text = word;
      break;
    case ColChar:
      // The word is narrowed to the column's stored width, so the query value is one the field
      // could hold: a parsed 300 wraps to 44 here.
      value.integer = static_cast<int8_t>(ParseDecimalWord(word));
      break;
    case ColShort:
      value.integer = static_cast<int16_t>(ParseDecimalWord(word));
      break;
    case ColLong:
      value.integer = static_cast<int32_t>(ParseDecimalWord(word));
      break;
    case ColFloat:
      value.real = ParseFloatWord(word);
      break;
    case ColDate:
      value.integer = ParseDateWord(word);
      break;
    case ColTime:
      value.integer = ParseTimeWord(word);
      break;
    default:
      break;
  }
  return value;
}

FieldCondition::FieldCondition(int type, int width, int op, const QueryValue& value, int max_width)
    : type_(type), width_(width), op_(op), value_(value) {
  if (type == ColString && op == OpContains) {
    never_ = value.text.size() >= static_cast<size_t>(max_width);
    folded_ = value.text;
    for (char& c : folded_) c = static_cast<char>(FoldAscii(static_cast<unsigned char>(c)));
    return;
  }
  // Widened to 64 bits so that v - 1 and v + 1 below cannot overflow: "less than" the smallest
  // int32 gives a range no field reaches. For example, "> 5" becomes [6, INT64_MAX].
  const int64_t v = value.integer;
  switch (op) {
    case OpEqual:
      low_ = high_ = v;
      break;
    case OpNotEqual:
      low_ = high_ = v;
      outside_ = true;
      break;
    case OpLess:
      low_ = INT64_MIN;
      high_ = v - 1;
      break;
    case OpLessEqual:
      low_ = INT64_MIN;
      high_ = v;
      break;
    case OpGreater:
      low_ = v + 1;
      high_ = INT64_MAX;
      break;
    case OpGreaterEqual:
      low_ = v;
      high_ = INT64_MAX;
      break;
    default:  // no other operator holds for a number: an empty range
      break;
  }
}

bool FieldCondition::MatchesOther(const uint8_t* field) const {
  if (type_ == ColString) {
    if (op_ == OpContains) return !never_ && ContainsFoldedText(field, width_, folded_);
    const std::string_view text = FieldText(field, width_);
    if (op_ == OpEqual) return EqualFolded(text, value_.text);
    if (op_ == OpNotEqual) return !EqualFolded(text, value_.text);
    // The result of CompareFolded is set against 0, so OpLess asks whether it is negative.
    return ApplyOperator(op_, CompareFolded(text, value_.text), 0);
  }
  if (type_ == ColFloat) return ApplyOperator(op_, FieldFloat(field), value_.real);
  return false;
}

bool TestField(const uint8_t* field, int type, int width, int op, const QueryValue& value,
               int max_width) {
  return FieldCondition(type, width, op, value, max_width).Matches(field);
}

bool ContainsFolded(std::string_view haystack, std::string_view needle) {
  std::string folded(needle);
  for (char& c : folded) c = static_cast<char>(FoldAscii(static_cast<unsigned char>(c)));
  // Adding to start, rather than subtracting the needle's size, keeps the unsigned arithmetic from
  // wrapping when the needle is longer. An empty needle matches at once.
  for (size_t start = 0; start + needle.size() <= haystack.size(); ++start) {
    size_t i = 0;
    while (i < needle.size() && FoldAscii(static_cast<unsigned char>(haystack[start + i])) ==
                                    static_cast<unsigned char>(folded[i])) {
      ++i;
    }
    if (i == needle.size()) return true;
  }
  return false;
}

namespace {

// Whether the folded needle occurs at `start`: bounded by the field's width
// and its text's end.
bool FoldedAt(const uint8_t* field, size_t width, size_t start, std::string_view folded) {
  if (width - start < folded.size()) return false;
  // Starts at 1 because both callers have already matched the first byte.
  for (size_t i = 1; i < folded.size(); ++i) {
    const uint8_t c = field[start + i];
    if (c == 0 || FoldAscii(c) != static_cast<unsigned char>(folded[i])) return false;
  }
  return true;
}

}  // namespace

bool ContainsFoldedText(const uint8_t* field, int width, std::string_view folded) {
  if (folded.empty()) return true;
  const auto w = static_cast<size_t>(width);
  if (w < folded.size()) return false;
  const auto first = static_cast<unsigned char>(folded[0]);
  // A letter's two cases differ only in bit 0x20, so one OR finds both; any
  // other byte folds to itself.
  const uint8_t mask = (first >= 'a' && first <= 'z') ? 0x20 : 0x00;
  size_t start = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: where the first letter may start a match, and
  // where the text ends.
  const __m128i zero = _mm_setzero_si128();
  const __m128i fold = _mm_set1_epi8(static_cast<char>(mask));
  const __m128i want = _mm_set1_epi8(static_cast<char>(first));
  // Loads whole blocks inside the width; the loop after it takes the rest. With a width of 20, one
  // block covers bytes 0 to 15 and the plain loop 16 to 19.
  for (; start + 16 <= w; start += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(field + start));
    const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
    auto hits =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(v, fold), want)));
    // Isolates the lowest NUL bit and subtracts one, leaving the bits below it: a NUL at byte 5
    // gives 32 - 1 = 31, which keeps candidates 0 to 4.
    if (ends != 0) hits &= (ends & (0u - ends)) - 1;  // only before the text's end
    while (hits != 0) {
      // A match may run on past this block, so the check goes back to the field's bytes instead of
      // the loaded vector.
      if (FoldedAt(field, w, start + static_cast<size_t>(__builtin_ctz(hits)), folded)) return true;
      // Clears the lowest set bit, moving on to the next candidate.
      hits &= hits - 1;
    }
    if (ends != 0) return false;
  }
#endif
  for (; start < w; ++start) {
    const uint8_t c = field[start];
    if (c == 0) return false;  // the text ended
    if ((c | mask) == first && FoldedAt(field, w, start, folded)) return true;
  }
  return false;
}

int CompareKeys(int type, const uint8_t* a, const uint8_t* b, int width) {
  if (type == ColString) {
    // One pass, as CompareFolded on the two field texts: the NUL that ends
    // the shorter text is the smallest byte, so a prefix sorts first.
    for (int i = 0; i < width; ++i) {
      const unsigned char x = FoldAscii(a[i]);
      const unsigned char y = FoldAscii(b[i]);
      if (x != y) return x < y ? -1 : 1;
      if (x == 0) return 0;
    }
    return 0;
  }
  if (type == ColFloat) {
    const float x = FieldFloat(a);
    const float y = FieldFloat(b);
    const bool x_nan = std::isnan(x);
    const bool y_nan = std::isnan(y);
    // A NaN becomes false, which sorts below true: NaN against 1.0 gives Order(0, 1) = -1, and two
    // NaNs give 0.
    if (x_nan || y_nan) return Order(!x_nan, !y_nan);
    return Order(x, y);
  }
  // Dates are packed with the year highest and the day lowest, so plain integer order is calendar
  // order.
  return Order(FieldInt(a, type), FieldInt(b, type));
}

void FoldTextKey(uint8_t* key, int width) {
  int i = 0;
  for (; i < width && key[i] != 0; ++i) key[i] = FoldAscii(key[i]);
  // memcmp does not stop at a NUL, so leftover bytes after it would separate equal texts. With
  // width 4, the bytes A, b, NUL, x become a, b, NUL, NUL.
  for (; i < width; ++i) key[i] = 0;
}

}  // namespace mindwick
