#include "table/set_operation.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "table/date_time_math.h"
#include "table/field_value.h"
#include "table/format.h"
#include "table/value_words.h"

namespace mindwick {
namespace {

// field op value, or the field itself for an operator that does not apply.
// Integers are combined in 64 bits (exact for operands of at most 32 bits)
// and keep the field when divided by zero; reals divide as floats do.
template <typename T>
T Combine(T field, int op, T value) {
  switch (op) {
    case SetAssign:
      return value;
    case SetAdd:
      return field + value;
    case SetSubtract:
      return field - value;
    case SetMultiply:
      return field * value;
    case SetDivide:
      if constexpr (std::is_integral_v<T>) {
        if (value == 0) return field;
      }
      return field / value;
    default:
      return field;
  }
}

}  // namespace

SetValue ReadSetValue(int type, const std::string& word) {
  SetValue value;
  if (type == ColDate) {
    value.integer = static_cast<int32_t>(ParseDecimalWord(word));  // a packed date
  } else if (type == ColTime) {
    value.integer = static_cast<int32_t>(ParseDecimalWord(word) & 0xFFFFFF);  // a packed time
  } else {
    // Text and numbers are read as a query reads them.
    QueryValue read = ReadQueryValue(type, word);
    value.integer = read.integer;
    value.real = read.real;
    value.text = std::move(read.text);
  }
  return value;
}

bool DividesByZero(int type, int op, const SetValue& value) {
  return op == SetDivide && (type == ColChar || type == ColShort || type == ColLong) &&
         value.integer == 0;
}

void ApplySetOperator(uint8_t* field, int type, int width, int op, const SetValue& value) {
  switch (type) {
    case ColString: {
      if (op != SetAssign || width <= 0) return;
      const size_t room = static_cast<size_t>(width - 1);
      const size_t n = value.text.size() < room ? value.text.size() : room;
      std::memset(field, 0, static_cast<size_t>(width));
      std::memcpy(field, value.text.data(), n);
      return;
    }
    case ColChar:
      field[0] = static_cast<uint8_t>(Combine<int64_t>(FieldInt(field, type), op, value.integer));
      return;
    case ColShort:
      StoreI16(field,
               static_cast<int16_t>(Combine<int64_t>(FieldInt(field, type), op, value.integer)));
      return;
    case ColLong:
      StoreI32(field,
               static_cast<int32_t>(Combine<int64_t>(FieldInt(field, type), op, value.integer)));
      return;
    case ColFloat: {
      const float result = Combine(FieldFloat(field), op, value.real);
      std::memcpy(field, &result, sizeof result);
      return;
    }
    case ColDate:
      StoreDate(ApplyDateOperator(LoadDate(field), op, value.integer), field);
      return;
    case ColTime:
      StoreTime(ApplyTimeOperator(LoadTime(field), op, value.integer), field);
      return;
    default:
      return;
  }
}

}  // namespace mindwick
