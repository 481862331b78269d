#include "table/set_operation.h"

#include <cstring>

#include "table/date_time_math.h"
#include "table/field_value.h"
#include "table/format.h"
#include "table/value_words.h"

namespace mindwick {
namespace {

// field op value in 64 bits (exact for operands of at most 32 bits), or the
// field itself for an operator that does not apply.
int64_t Combine(int64_t field, int op, int64_t value) {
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
      return value == 0 ? field : field / value;
    default:
      return field;
  }
}

float CombineReal(float field, int op, float value) {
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
      return field / value;
    default:
      return field;
  }
}

}  // namespace

SetValue ReadSetValue(int type, const std::string& word) {
  SetValue value;
  switch (type) {
    case ColString:
      value.text = word;
      break;
    case ColChar:
      value.integer = static_cast<int8_t>(ParseDecimalWord(word));
      break;
    case ColShort:
      value.integer = static_cast<int16_t>(ParseDecimalWord(word));
      break;
    case ColLong:
    case ColDate:
      value.integer = static_cast<int32_t>(ParseDecimalWord(word));
      break;
    case ColTime:
      value.integer = static_cast<int32_t>(ParseDecimalWord(word) & 0xFFFFFF);
      break;
    case ColFloat:
      value.real = ParseFloatWord(word);
      break;
    default:
      break;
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
      field[0] = static_cast<uint8_t>(Combine(FieldInt(field, type), op, value.integer));
      return;
    case ColShort:
      StoreI16(field, static_cast<int16_t>(Combine(FieldInt(field, type), op, value.integer)));
      return;
    case ColLong:
      StoreI32(field, static_cast<int32_t>(Combine(FieldInt(field, type), op, value.integer)));
      return;
    case ColFloat: {
      const float result = CombineReal(FieldFloat(field), op, value.real);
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
