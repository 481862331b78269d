// Typed values of a record's fields and the comparisons the query engine and
// the sort make with them. Every reader is bounded by the column's width and
// reads only the bytes its type stores (1, 2, 4, 4, 4, 3), so a text field
// without its terminating NUL still ends at the field's end. Text compares
// fold A-Z to a-z and otherwise compare unsigned bytes. Pure; safe on any
// thread.
#ifndef MINDWICK_TABLE_FIELD_VALUE_H_
#define MINDWICK_TABLE_FIELD_VALUE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "table/format.h"
#include "text/ascii_case.h"

namespace mindwick {

// The query operators, with their codes.
enum QueryOperator {
  OpEqual = 0,
  OpNotEqual = 1,
  OpLess = 2,
  OpLessEqual = 3,
  OpGreater = 4,
  OpGreaterEqual = 5,
  OpContains = 6,
};

// The operator a word names, ignoring letter case; -1 for none.
int FindQueryOperator(const std::string& word);

// The field's text: up to its first NUL, and never past `width` bytes.
std::string_view FieldText(const uint8_t* field, int width);

// The integer value of a ColChar, ColShort, ColLong, ColDate or ColTime field
// (a date as year * 65536 + month * 256 + day, a time as its 24-bit value).
inline int32_t FieldInt(const uint8_t* field, int type) {
  switch (type) {
    case ColChar:
      return static_cast<int8_t>(field[0]);
    case ColShort:
      return LoadI16(field);
    case ColLong:
    case ColDate:
      return LoadI32(field);
    case ColTime:
      return static_cast<int32_t>(field[0]) | static_cast<int32_t>(field[1]) << 8 |
             static_cast<int32_t>(field[2]) << 16;
    default:
      return 0;
  }
}
float FieldFloat(const uint8_t* field);

// A query's value word read as the column's type requires.
struct QueryValue {
  int32_t integer = 0;
  float real = 0.0f;
  std::string text;
};
QueryValue ReadQueryValue(int type, const std::string& word);

// One query condition, prepared once for a pass over many records: an
// integer comparison becomes a range of accepted values, a "contains" text
// is folded once. Matches is inline for the integer types, which a query
// tests in every record.
class FieldCondition {
 public:
  // `max_width` is the table's widest column: a "contains" value that long
  // or longer matches nothing.
  FieldCondition(int type, int width, int op, const QueryValue& value, int max_width);

  // Whether the field (of the condition's type and width) satisfies it.
  bool Matches(const uint8_t* field) const {
    switch (type_) {
      case ColChar:
      case ColShort:
      case ColLong:
      case ColDate:
      case ColTime:
        return InRange(FieldInt(field, type_));
      default:
        return MatchesOther(field);
    }
  }

  // Calls `pass` once with a test of one field made for the condition's
  // type, so a pass over many records decides the type once instead of at
  // every record. The test answers as Matches does.
  template <typename Pass>
  void WithTest(Pass&& pass) const {
    const Range r{low_, high_, outside_};
    switch (type_) {
      case ColChar:
        pass([r](const uint8_t* f) { return r.Holds(static_cast<int8_t>(f[0])); });
        break;
      case ColShort:
        pass([r](const uint8_t* f) { return r.Holds(LoadI16(f)); });
        break;
      case ColLong:
      case ColDate:
        pass([r](const uint8_t* f) { return r.Holds(LoadI32(f)); });
        break;
      case ColTime:
        pass([r](const uint8_t* f) { return r.Holds(FieldInt(f, ColTime)); });
        break;
      default:
        pass([this](const uint8_t* f) { return MatchesOther(f); });
        break;
    }
  }

 private:
  bool MatchesOther(const uint8_t* field) const;  // text and float

  int type_;
  int width_;
  int op_;
  QueryValue value_;
  std::string folded_;  // the "contains" text, A-Z folded
  bool never_ = false;  // a "contains" text too long to occur
  // Integer types: the condition holds for values in [low, high], or, with
  // outside, for the values outside it.
  struct Range {
    int64_t low;
    int64_t high;
    bool outside;
    bool Holds(int64_t v) const { return (v >= low && v <= high) != outside; }
  };
  bool InRange(int64_t v) const { return Range{low_, high_, outside_}.Holds(v); }

  int64_t low_ = 1;
  int64_t high_ = 0;
  bool outside_ = false;
};

// Whether the field (of `type` and `width`) satisfies `op` with `value`:
// FieldCondition for one field.
bool TestField(const uint8_t* field, int type, int width, int op, const QueryValue& value,
               int max_width);

// Whether `needle` occurs in `haystack`, A-Z folded.
bool ContainsFolded(std::string_view haystack, std::string_view needle);
// Whether the already folded `folded` occurs in the field's text (up to its
// first NUL, never past `width` bytes), A-Z folded: one pass over the field.
bool ContainsFoldedText(const uint8_t* field, int width, std::string_view folded);

// The sort's order of two keys of a column: <0, 0, >0. A strict weak order
// for every type: for ColFloat every NaN is below every number (NaNs are
// equal to one another, -0 equals +0), so a NaN key never counts as greater
// and the numbers keep their ascending order.
int CompareKeys(int type, const uint8_t* a, const uint8_t* b, int width);

// Rewrites a ColString key in place (A-Z folded, every byte after the first
// NUL set to 0) so that memcmp over the width orders keys as CompareKeys does.
void FoldTextKey(uint8_t* key, int width);

}  // namespace mindwick

#endif  // MINDWICK_TABLE_FIELD_VALUE_H_
