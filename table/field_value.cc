#include "table/field_value.h"

#include <cmath>
#include <cstring>

#include "table/value_words.h"

namespace mindwick {
namespace {

unsigned char Fold(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

template <typename T>
int Order(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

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
  static constexpr const char* kWords[] = {"=", "!=", "<", "<=", ">", ">=", "contains"};
  for (int i = 0; i < 7; ++i) {
    if (EqualFolded(word, kWords[i])) return i;
  }
  return -1;
}

int StoredWidth(int type) {
  switch (type) {
    case ColChar:
      return 1;
    case ColShort:
      return 2;
    case ColLong:
    case ColFloat:
    case ColDate:
      return 4;
    case ColTime:
      return 3;
    default:
      return 0;
  }
}

std::string_view FieldText(const uint8_t* field, int width) {
  if (width <= 0) return {};
  const char* text = reinterpret_cast<const char*>(field);
  return std::string_view(text, strnlen(text, static_cast<size_t>(width)));
}

int32_t FieldInt(const uint8_t* field, int type) {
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

bool TestField(const uint8_t* field, int type, int width, int op, const QueryValue& value,
               int max_width) {
  if (type == ColString) {
    const std::string_view text = FieldText(field, width);
    if (op == OpContains) {
      if (value.text.size() >= static_cast<size_t>(max_width)) return false;
      return ContainsFolded(text, value.text);
    }
    if (op == OpEqual) return EqualFolded(text, value.text);
    if (op == OpNotEqual) return !EqualFolded(text, value.text);
    return ApplyOperator(op, CompareFolded(text, value.text), 0);
  }
  if (type == ColFloat) return ApplyOperator(op, FieldFloat(field), value.real);
  return ApplyOperator(op, FieldInt(field, type), value.integer);
}

int CompareFolded(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = Fold(static_cast<unsigned char>(a[i]));
    const unsigned char y = Fold(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return Order(a.size(), b.size());
}

bool EqualFolded(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareFolded(a, b) == 0;
}

bool ContainsFolded(std::string_view haystack, std::string_view needle) {
  if (needle.size() > haystack.size()) return false;
  // Short texts (every field of the reminder table) are folded once and
  // searched by the library; folding each window again was half of the
  // time of a "contains" query.
  char hay[256];
  char pin[256];
  if (haystack.size() <= sizeof hay && needle.size() <= sizeof pin) {
    for (size_t i = 0; i < haystack.size(); ++i) {
      hay[i] = static_cast<char>(Fold(static_cast<unsigned char>(haystack[i])));
    }
    for (size_t i = 0; i < needle.size(); ++i) {
      pin[i] = static_cast<char>(Fold(static_cast<unsigned char>(needle[i])));
    }
    return std::string_view(hay, haystack.size()).find(std::string_view(pin, needle.size())) !=
           std::string_view::npos;
  }
  for (size_t start = 0; start + needle.size() <= haystack.size(); ++start) {
    if (EqualFolded(haystack.substr(start, needle.size()), needle)) return true;
  }
  return false;
}

int CompareKeys(int type, const uint8_t* a, const uint8_t* b, int width) {
  if (type == ColString) {
    // One pass, as CompareFolded on the two field texts: the NUL that ends
    // the shorter text is the smallest byte, so a prefix sorts first.
    for (int i = 0; i < width; ++i) {
      const unsigned char x = Fold(a[i]);
      const unsigned char y = Fold(b[i]);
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
    if (x_nan || y_nan) return Order(!x_nan, !y_nan);
    return Order(x, y);
  }
  return Order(FieldInt(a, type), FieldInt(b, type));
}

void FoldTextKey(uint8_t* key, int width) {
  int i = 0;
  for (; i < width && key[i] != 0; ++i) key[i] = Fold(key[i]);
  for (; i < width; ++i) key[i] = 0;
}

}  // namespace mindwick
