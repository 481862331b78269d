// What one set statement does to one field: the value word read for the
// column's type, and the operator applied to the field in place. Integer
// results keep the low bits of the column's width (they wrap, the smallest
// value divided by -1 included); division truncates toward zero. Integer
// division by 0 is never carried out: callers refuse such a statement first
// (DividesByZero). Pure; safe on any thread.
#ifndef MINDWICK_TABLE_SET_OPERATION_H_
#define MINDWICK_TABLE_SET_OPERATION_H_

#include <cstdint>
#include <string>

namespace mindwick {

struct SetValue {
  int32_t integer = 0;  // ColChar/ColShort/ColLong operand, packed date or time
  float real = 0.0f;
  std::string text;
};

SetValue ReadSetValue(int type, const std::string& word);

// True for "/" on a ColChar, ColShort or ColLong column by an operand of 0.
bool DividesByZero(int type, int op, const SetValue& value);

// Applies `op` (a SetOperator) with `value` to the field of `type` and
// `width` that starts at `field`. A text is set only ("="): it is cut to
// width - 1 characters and the rest of the field is filled with NUL bytes.
void ApplySetOperator(uint8_t* field, int type, int width, int op, const SetValue& value);

}  // namespace mindwick

#endif  // MINDWICK_TABLE_SET_OPERATION_H_
