// Model test of the query engine, the sort and set statements: seeded random
// sequences of Query (every mode, operator and column type), QueryReset,
// First/Next, Sort, QueryUpdate, Delete, Append, Write and Compress on a table with one
// column of each type, checked after every step against a small in-memory
// model written from the rules: results, error codes, the result set, the
// walk position, the last query text, the sorted mark, the current record and
// the file's bytes must all agree. The model sorts with literal passes of
// neighbour exchanges, so it also checks that the engine's stable sort gives
// exactly their order. The seeds run on a memory file system (reads through
// the read cache) and some again on disk (reads in place through the map of
// the file). A failure names its seed; MINDWICK_MODEL_SEED=n runs that seed
// alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "table/format.h"
#include "table/table_file.h"
#include "tests/query_fixture.h"
#include "tests/support/mem_file_system.h"
#include "tests/support/table_image.h"
#include "tests/support/temp_dir.h"

namespace mindwick::testing {
namespace {

// Each seed drives one real table and one Model side by side. Generator draws every operand twice
// over, as the text the engine must parse and as the decoded Value the model uses, so the model
// needs no parser of its own. RunSeed starts the model from the bytes of a freshly created file,
// feeds both sides the same rows, then applies each drawn operation to both and compares their
// state. The model's operations share `entries`, which maps a position in the result set to a
// record number, or -1 for a gap. They also imitate which records get read and in what order,
// because a read moves the current record and can leave an error code.
constexpr const char* kPath = "/model.db";

// ---------------------------------------------------------------- the model

struct MColumn {
  std::string name;
  int type;
  int width;
  int offset;
};

// Column layout of AllTypeColumns(), as Create assigns the offsets.
const std::vector<MColumn>& Columns() {
  static const std::vector<MColumn> columns = [] {
    std::vector<MColumn> out;
    int offset = 0;
    for (const ColumnDef& d : AllTypeColumns()) {
      out.push_back({d.name, d.type, d.width, offset});
      offset += d.width;
    }
    return out;
  }();
  return columns;
}
// Text takes bytes 0-9, Small 10, Mid 11-12, Big 13-16, Real 17-20, Day 21-24 and Clock 25-27.
// Generator::Row and CanonicalNans write these offsets as literals, so a change to the columns
// must be carried over to both.
constexpr int kRowSize = 28;

// The name must match in exact case, so "text" does not find "Text". The pointer stays valid
// because the column list is static; null means no such column.
const MColumn* FindModelColumn(const std::string& name) {
  for (const MColumn& c : Columns()) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// Folds to lower case, not upper, which matters for the bytes between 'Z' and 'a': "[" (0x5B)
// sorts before every letter here, but would sort after them if letters were folded up. Bytes above
// 0x7F stay as they are.
std::string Lower(std::string s) {
  for (char& ch : s) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return s;
}

// Text compare as the rules say: A-Z folded, unsigned bytes, prefix smaller.
int TextOrder(const std::string& a, const std::string& b) {
  const std::string x = Lower(a);
  const std::string y = Lower(b);
  for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
    const auto p = static_cast<unsigned char>(x[i]);
    const auto q = static_cast<unsigned char>(y[i]);
    if (p != q) return p < q ? -1 : 1;
  }
  return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
}

// Stops at the first zero byte or at the column's width, since a value that fills the whole column
// has no terminator.
std::string FieldString(const Bytes& row, const MColumn& c) {
  std::string s;
  for (int i = 0; i < c.width && row[static_cast<size_t>(c.offset + i)] != 0; ++i) {
    s.push_back(static_cast<char>(row[static_cast<size_t>(c.offset + i)]));
  }
  return s;
}

// Reads the field as little endian. A date takes the default case: with the day in the low byte,
// the month next and the year on top, plain integer order is year, month, day order. A time is
// read as an unsigned 24-bit number, hour on top.
int64_t FieldNumber(const Bytes& row, const MColumn& c) {
  const uint8_t* f = row.data() + c.offset;
  switch (c.type) {
    case ColChar:
      return static_cast<int8_t>(f[0]);
    case ColShort:
      return static_cast<int16_t>(f[0] | f[1] << 8);
    case ColTime:
      return f[0] | f[1] << 8 | f[2] << 16;
    default:
      return static_cast<int32_t>(static_cast<uint32_t>(f[0]) | static_cast<uint32_t>(f[1]) << 8 |
                                  static_cast<uint32_t>(f[2]) << 16 |
                                  static_cast<uint32_t>(f[3]) << 24);
  }
}

float FieldReal(const Bytes& row, const MColumn& c) {
  float v;
  std::memcpy(&v, row.data() + c.offset, 4);
  return v;
}

// A value of a query or statement as the generator chose it, with the word
// that spells it.
struct Value {
  std::string word;
  int64_t number = 0;  // integers, dates, times, packed statement values
  float real = 0.0f;
};

// `month` must be 1 to 12, as it indexes the array unchecked; ApplyDate brings it into range
// first. 2000 is a leap year by the 400 rule, while 1900 is not.
int MonthDays(int month, int year) {
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return days[month - 1];
}

class Model {
 public:
  // `head` is the file's image while it holds no records: the header and the column descriptions,
  // which Image() reuses with only the two counts changed.
  explicit Model(Bytes head) : head_(std::move(head)) {}

  Bytes Image() const {
    Bytes image = head_;
    // The record count lies at byte 36 and the deleted count at byte 40. After the head, each
    // record is a flag byte (1 for deleted) and its row, so a deleted record's bytes stay in the
    // file until Compress.
    PutLe32(image, 36, static_cast<int32_t>(rows_.size()));
    PutLe32(image, 40, deleted_count_);
    for (size_t n = 0; n < rows_.size(); ++n) {
      image.push_back(deleted_[n] ? 1 : 0);
      image.insert(image.end(), rows_[n].begin(), rows_[n].end());
    }
    return image;
  }

  int32_t Count() const { return static_cast<int32_t>(rows_.size()); }

  // Read as the scans use it: false (code 1202) for a deleted record.
  bool ReadRow(int32_t n) {
    // A failed read leaves `current` alone, and a good one moves it. Callers depend on both
    // effects, so a read added or left out in a scan breaks the comparison even where the result
    // is the same.
    if (deleted_[static_cast<size_t>(n)]) {
      last_error = 1202;
      return false;
    }
    current = n;
    return true;
  }

  int Fail(int code) {
    last_error = code;
    return -1;
  }

  int QueryReset() {
    entries.resize(rows_.size());
    for (int32_t n = 0; n < Count(); ++n) entries[static_cast<size_t>(n)] = n;
    live = Count();
    has_set = true;
    walk = 0;
    // Records are read only when some are deleted. Without deletions the current record does not
    // move; with them it ends on the last live record and the last error becomes 1202, although
    // the reset succeeds. The sorted mark is not touched.
    if (deleted_count_ > 0) {
      for (int32_t n = 0; n < Count(); ++n) {
        if (!ReadRow(n)) {
          entries[static_cast<size_t>(n)] = -1;
          --live;
        }
      }
    }
    last_query.clear();
    return live;
  }

  // `text` is null when `null_text`; words are the generator's.
  int Query(bool null_text, const std::string& text, const std::string& column,
            const std::string& op, const Value& value, bool too_long, int mode) {
    // Mode 0 builds a new set, mode 1 narrows the present one and mode 2 widens it. The last two
    // treat position n as record n, which no longer holds once Sort has moved entries, hence 1601.
    // These checks come before the empty text, so even a reset by empty text can fail in modes 1
    // and 2.
    if (mode != 0) {
      if (sorted) return Fail(1601);
      if (!has_set) return Fail(1607);
    }
    if (null_text || text.empty()) return QueryReset();
    if (too_long) return Fail(1608);
    const MColumn* c = FindModelColumn(column);
    if (c == nullptr) return Fail(1602);
    // The index is the operator code that Matches switches on, so the order must stay. The word is
    // folded first, which lets "CONTAINS" match while "like" and the empty word give 1603.
    static const char* kOps[] = {"=", "!=", "<", "<=", ">", ">=", "contains"};
    int code = -1;
    for (int i = 0; i < 7; ++i) {
      if (Lower(op) == kOps[i]) code = i;
    }
    if (code < 0) return Fail(1603);
    if (code == 6 && c->type != ColString) return Fail(1606);
    if (mode == 0) {
      entries.assign(rows_.size(), -1);
      live = 0;
      sorted = false;
      has_set = true;
    }
    // The loop runs over the set, not the file: records appended since the set was built lie past
    // its end, and modes 1 and 2 do not reach them. Mode 0 has just resized the set to the whole
    // file.
    for (int32_t n = 0; n < static_cast<int32_t>(entries.size()); ++n) {
      const bool member = entries[static_cast<size_t>(n)] != -1;
      if (mode == 1 && !member) continue;
      if (mode == 2 && member) continue;
      // The read comes after the membership tests, so mode 1 reads members only and mode 2
      // non-members only. A deleted record is skipped but leaves 1202 behind, and a record that
      // does not match still becomes the current one.
      if (!ReadRow(n)) continue;
      const bool match = Matches(rows_[static_cast<size_t>(n)], *c, code, value);
      if (match && mode != 1) {
        entries[static_cast<size_t>(n)] = n;
        ++live;
      } else if (!match && mode == 1) {
        entries[static_cast<size_t>(n)] = -1;
        --live;
      }
    }
    walk = 0;
    last_query = text;
    return live;
  }

  // The record number handed out, or -1 for none.
  int32_t Walk(bool first) {
    // Next starts one past the last position. A new set has `walk` 0, so a Next without a First
    // before it begins at position 1.
    int64_t start = first ? 0 : int64_t{walk} + 1;
    if (!has_set) QueryReset();
    if (live == 0) return -1;
    const auto size = static_cast<int64_t>(entries.size());
    // At the end `walk` rests on the set's size, and the cap keeps it there: with 5 entries, a
    // further Next would start at 6 but stays at 5. An empty set has returned earlier and leaves
    // `walk` as it was.
    for (int64_t pos = std::min(start, size);; ++pos) {
      walk = static_cast<int32_t>(pos);
      if (pos >= size) return -1;
      const int32_t n = entries[static_cast<size_t>(pos)];
      if (n == -1) continue;
      if (ReadRow(n)) return n;
      entries[static_cast<size_t>(pos)] = -1;
      --live;
    }
  }

  int Sort(const std::string& column) {
    const MColumn* c = FindModelColumn(column);
    if (c == nullptr) return Fail(1701);
    if (!has_set) QueryReset();
    // With fewer than two members nothing is read and the sorted mark stays as it was, so modes 1
    // and 2 remain open if they were before.
    if (live < 2) return 0;
    // Each row is copied once, in position order, and the copies travel with their entries.
    // Reading again during the passes would leave a different current record.
    std::vector<Bytes> keys(entries.size());
    for (size_t pos = 0; pos < entries.size(); ++pos) {
      if (entries[pos] == -1) continue;
      if (!ReadRow(entries[pos])) {
        entries[pos] = -1;
        --live;
        continue;
      }
      keys[pos] = rows_[static_cast<size_t>(entries[pos])];
    }
    // Steps over gaps, so neighbours are members with perhaps gaps between them, and a gap keeps
    // its position. Entries {0, -1, 2, 3} with keys 5, 3 and 4 become {2, -1, 0, 3} and then {2,
    // -1, 3, 0} in the first pass.
    auto next_member = [&](size_t from) {
      while (from < entries.size() && entries[from] == -1) ++from;
      return from;
    };
    bool exchanged = true;
    while (exchanged) {
      exchanged = false;
      size_t p = next_member(0);
      size_t q = next_member(p + 1);
      while (q < entries.size()) {
        // Only a strictly greater key is exchanged. Equal keys thus keep their order, and the
        // passes come to an end.
        if (Greater(keys[p], keys[q], *c)) {
          std::swap(entries[p], entries[q]);
          std::swap(keys[p], keys[q]);
          exchanged = true;
        }
        p = q;
        q = next_member(p + 1);
      }
    }
    sorted = true;
    return 0;
  }

  int QueryUpdate(const std::string& statement, const std::string& column, const std::string& op,
                  const Value& value, bool too_long) {
    // The order of the checks decides which code a statement with several errors gives: a bad
    // operator (2201) wins over an unknown column (2202), and that over arithmetic on text (2203).
    if (statement.empty()) return Fail(2201);
    if (too_long) return Fail(2201);
    static const char* kOps[] = {"=", "+", "-", "*", "/"};
    int code = -1;
    for (int i = 0; i < 5; ++i) {
      if (op == kOps[i]) code = i;
    }
    if (code < 0) return Fail(2201);
    const MColumn* c = FindModelColumn(column);
    if (c == nullptr) return Fail(2202);
    if (c->type == ColString && code != 0) return Fail(2203);
    // The zero test is made on the narrowed operand: dividing Small by 256 fails, because 256
    // becomes 0 in one byte. Real may be divided by zero and yields an infinity or NaN, while
    // dates and times ignore the operator's operand.
    if (code == 4 && IntegerOperand(*c, value) == 0 &&
        (c->type == ColChar || c->type == ColShort || c->type == ColLong)) {
      return Fail(2201);
    }
    // Without query text the statement works on the whole file. The set is built afresh, which
    // takes in records appended since the last reset and puts the walk back to 0.
    if (last_query.empty()) QueryReset();
    if (!has_set) return 0;
    std::vector<int32_t> members;
    for (int32_t n : entries) {
      if (n != -1) members.push_back(n);
    }
    // Records are updated in file order even if the set is sorted, so the current record ends on
    // the highest numbered member. The set itself is not changed: a row that no longer fits the
    // query stays a member.
    std::sort(members.begin(), members.end());
    int count = 0;
    for (int32_t n : members) {
      if (!ReadRow(n)) continue;
      Apply(rows_[static_cast<size_t>(n)], *c, code, value);
      current = n;
      ++count;
    }
    return count;
  }

  int Delete(int32_t n) {
    if (n < 0 || n >= Count()) return Fail(1402);
    if (deleted_[static_cast<size_t>(n)]) return Fail(1403);
    deleted_[static_cast<size_t>(n)] = true;
    ++deleted_count_;
    // Any successful delete clears the current record, whichever record it was. A refused one
    // returns above and leaves it.
    current = -1;
    if (has_set) {
      for (int32_t& e : entries) {
        if (e == n) {
          e = -1;
          --live;
          // A record stands in the set at most once, so the search can stop. Its position becomes
          // a gap and the positions of the others do not shift.
          break;
        }
      }
    }
    return 0;
  }

  void Append(const Bytes& row) {
    // The set does not grow: the new record joins it only through a new query or a reset.
    rows_.push_back(row);
    deleted_.push_back(false);
    current = Count() - 1;
  }

  int Write(int32_t n, const Bytes& row) {
    if (n < 0 || n >= Count()) return Fail(1302);
    if (deleted_[static_cast<size_t>(n)]) return Fail(1303);
    rows_[static_cast<size_t>(n)] = row;
    current = n;
    return 0;
  }

  // Compress: the live records renumbered in their order, no result set, no
  // query text and no current record; the sorted mark stays. The copy reads
  // every record, so a deleted one leaves its read's code.
  int Compress() {
    if (deleted_count_ > 0) last_error = 1202;
    std::vector<Bytes> live_rows;
    for (size_t n = 0; n < rows_.size(); ++n) {
      if (!deleted_[n]) live_rows.push_back(rows_[n]);
    }
    rows_ = std::move(live_rows);
    deleted_.assign(rows_.size(), false);
    deleted_count_ = 0;
    // The set has to go because its entries hold the old numbers: with record 1 of 0, 1 and 2
    // deleted, the former record 2 is now record 1.
    has_set = false;
    entries.clear();
    live = 0;
    walk = 0;
    last_query.clear();
    current = -1;
    return 0;
  }

  const Bytes& RowOf(int32_t n) const { return rows_[static_cast<size_t>(n)]; }
  int32_t DeletedCount() const { return deleted_count_; }

  bool has_set = false;
  // The position in the set is the index and the value is a record number or -1. Until Sort, a
  // member's value equals its index; `live` counts the values other than -1.
  std::vector<int32_t> entries;
  int32_t live = 0;
  int32_t walk = 0;
  std::string last_query;
  bool sorted = false;
  int32_t current = -1;
  // No success resets this to 0, so it keeps the code of the last failure, including failed reads
  // inside operations that succeeded.
  int last_error = 0;

 private:
  static bool Matches(const Bytes& row, const MColumn& c, int op, const Value& value) {
    int order;
    if (c.type == ColString) {
      const std::string field = FieldString(row, c);
      if (op == 6) {
        if (value.word.size() >= 10) return false;  // the widest column is 10 bytes
        // An empty word is found at position 0 of any text, so "contains" with nothing after it
        // matches every live record.
        return Lower(field).find(Lower(value.word)) != std::string::npos;
      }
      order = TextOrder(field, value.word);
    } else if (c.type == ColFloat) {
      const float f = FieldReal(row, c);
      const float v = value.real;
      // Floats cannot go through `order`, because a NaN is neither smaller, equal nor greater:
      // with a NaN on either side only "!=" holds. -0 equals 0.
      switch (op) {
        case 0:
          return f == v;
        case 1:
          return f != v;
        case 2:
          return f < v;
        case 3:
          return f <= v;
        case 4:
          return f > v;
        default:
          return f >= v;
      }
    } else {
      int64_t v = value.number;
      // The operand wraps to the column's width before the compare: 300 against Small becomes 44
      // and matches a stored 44, and 4294967301 against Big becomes 5. Dates and times are
      // compared as packed, unwrapped.
      if (c.type == ColChar) v = static_cast<int8_t>(v);
      if (c.type == ColShort) v = static_cast<int16_t>(v);
      if (c.type == ColLong) v = static_cast<int32_t>(v);
      const int64_t f = FieldNumber(row, c);
      order = f < v ? -1 : (f > v ? 1 : 0);
    }
    switch (op) {
      case 0:
        return order == 0;
      case 1:
        return order != 0;
      case 2:
        return order < 0;
      case 3:
        return order <= 0;
      case 4:
        return order > 0;
      default:
        return order >= 0;
    }
  }

  // Key p "strictly greater" than key q: a NaN never is, and every number is
  // greater than a NaN.
  static bool Greater(const Bytes& p, const Bytes& q, const MColumn& c) {
    if (c.type == ColString) return TextOrder(FieldString(p, c), FieldString(q, c)) > 0;
    if (c.type == ColFloat) {
      const float x = FieldReal(p, c);
      const float y = FieldReal(q, c);
      // Ranking a NaN below all numbers lets keys move past it. The column 3, NaN, 1 becomes NaN,
      // 3, 1 and then NaN, 1, 3; with a plain x > y no neighbours would be exchanged and 3 would
      // stay in front of 1.
      if (std::isnan(x)) return false;
      if (std::isnan(y)) return true;
      return x > y;
    }
    return FieldNumber(p, c) > FieldNumber(q, c);
  }

  // Keeps the low bytes that fit the column, so 99999999999 becomes 1215752191 for Big and -1 for
  // Small.
  static int64_t IntegerOperand(const MColumn& c, const Value& value) {
    if (c.type == ColChar) return static_cast<int8_t>(value.number);
    if (c.type == ColShort) return static_cast<int16_t>(value.number);
    return static_cast<int32_t>(value.number);
  }

  static void Apply(Bytes& row, const MColumn& c, int op, const Value& value) {
    uint8_t* f = row.data() + c.offset;
    switch (c.type) {
      case ColString: {
        std::memset(f, 0, static_cast<size_t>(c.width));
        // At most width - 1 bytes are stored, so a statement always leaves a terminator:
        // "twelve-chars" becomes "twelve-ch". Clearing the field first removes the rest of a
        // longer old text.
        std::memcpy(f, value.word.data(), std::min<size_t>(value.word.size(), c.width - 1));
        return;
      }
      case ColFloat: {
        float x = FieldReal(row, c);
        const float v = value.real;
        if (op == 0) x = v;
        if (op == 1) x = x + v;
        if (op == 2) x = x - v;
        if (op == 3) x = x * v;
        if (op == 4) x = x / v;
        std::memcpy(f, &x, 4);
        return;
      }
      case ColDate:
        ApplyDate(f, op, static_cast<uint32_t>(static_cast<int32_t>(value.number)));
        return;
      case ColTime:
        ApplyTime(f, op, static_cast<uint32_t>(value.number) & 0xFFFFFFu);
        return;
      default: {
        // Both operands have at most 32 bits, so no 64-bit result overflows; storing the low bytes
        // then does the wrapping. In Small 127 + 1 is stored as -128, and in Big INT32_MIN / -1
        // gives INT32_MIN again.
        int64_t x = FieldNumber(row, c);
        const int64_t v = IntegerOperand(c, value);
        if (op == 0) x = v;
        if (op == 1) x = x + v;
        if (op == 2) x = x - v;
        if (op == 3) x = x * v;
        if (op == 4) x = x / v;
        const auto bits = static_cast<uint64_t>(x);
        for (int i = 0; i < c.width; ++i) f[i] = static_cast<uint8_t>(bits >> (8 * i));
        return;
      }
    }
  }

  // Day, month and year are added or subtracted part by part, as signed values of the stored size.
  // "*" and "/" change no part, but the carries below still run, so an out-of-range stored date is
  // altered even then.
  static void ApplyDate(uint8_t* f, int op, uint32_t packed) {
    int day = static_cast<int8_t>(f[0]);
    int month = static_cast<int8_t>(f[1]);
    int year = static_cast<int16_t>(f[2] | f[3] << 8);
    const int vd = static_cast<int8_t>(packed & 0xFF);
    const int vm = static_cast<int8_t>((packed >> 8) & 0xFF);
    const int vy = static_cast<int16_t>(packed >> 16);
    if (op == 0) {
      day = vd, month = vm, year = vy;
    } else if (op == 1) {
      day = static_cast<int8_t>(day + vd), month = static_cast<int8_t>(month + vm);
      year = static_cast<int16_t>(year + vy);
    } else if (op == 2) {
      day = static_cast<int8_t>(day - vd), month = static_cast<int8_t>(month - vm);
      year = static_cast<int16_t>(year - vy);
    }
    while (month > 12) month -= 12, ++year;
    while (month < 1) month += 12, --year;
    year = static_cast<int16_t>(year);
    // The day is carried by one month at most, and only after the month is in range. 15 January
    // 1999 plus 7 months and 100 days gives day 115 of August, stored as day 84 of September.
    if (day > MonthDays(month, year)) {
      day -= MonthDays(month, year);
      if (++month == 13) month = 1, year = static_cast<int16_t>(year + 1);
    } else if (day < 1) {
      // The month steps back before its length is added, since the days come from the month
      // before: 1 March 2000 less one day is day 0, then 29 February.
      if (--month == 0) month = 12, year = static_cast<int16_t>(year - 1);
      day += MonthDays(month, year);
    }
    f[0] = static_cast<uint8_t>(day);
    f[1] = static_cast<uint8_t>(month);
    f[2] = static_cast<uint8_t>(year & 0xFF);
    f[3] = static_cast<uint8_t>((year >> 8) & 0xFF);
  }

  static void ApplyTime(uint8_t* f, int op, uint32_t packed) {
    int second = static_cast<int8_t>(f[0]);
    int minute = static_cast<int8_t>(f[1]);
    int hour = static_cast<int8_t>(f[2]);
    const int vs = static_cast<int8_t>(packed & 0xFF);
    const int vm = static_cast<int8_t>((packed >> 8) & 0xFF);
    const int vh = static_cast<int8_t>((packed >> 16) & 0xFF);
    if (op == 0) {
      second = vs, minute = vm, hour = vh;
    } else if (op == 1) {
      // Each sum wraps to a signed byte before the carry. 30 s plus 75 s is 105 s, so one minute
      // and 45 s; 59 s plus 75 s wraps to -122, which ends as 58 s three minutes earlier.
      second = static_cast<int8_t>(second + vs), minute = static_cast<int8_t>(minute + vm);
      hour = static_cast<int8_t>(hour + vh);
    } else if (op == 2) {
      second = static_cast<int8_t>(second - vs), minute = static_cast<int8_t>(minute - vm);
      hour = static_cast<int8_t>(hour - vh);
    }
    while (second >= 60) second -= 60, ++minute;
    while (second < 0) second += 60, --minute;
    while (minute >= 60) minute -= 60, ++hour;
    while (minute < 0) minute += 60, --hour;
    // Seconds and minutes are carried in full, but the hour is corrected only once and no day is
    // carried. Setting 0x7F7F7F gives 129 hours after the carries, stored as 105.
    if (hour >= 24) {
      hour -= 24;
    } else if (hour < 0) {
      hour += 24;
    }
    f[0] = static_cast<uint8_t>(second);
    f[1] = static_cast<uint8_t>(minute);
    f[2] = static_cast<uint8_t>(hour);
  }

  Bytes head_;
  std::vector<Bytes> rows_;
  std::vector<bool> deleted_;
  int32_t deleted_count_ = 0;
};

// ---------------------------------------------------------------- the generator

class Generator {
 public:
  // Every choice of a run comes from this one stream, so adding, removing or reordering a draw
  // changes what each seed does. The distribution's algorithm is up to the standard library, so a
  // seed may run differently with another one.
  explicit Generator(uint32_t seed) : rng_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Below(100) < percent; }
  // `v` must not be empty. The result refers into `v`: with a braced list it must be copied within
  // the same expression, as the callers do.
  template <typename T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<size_t>(Below(static_cast<int>(v.size())))];
  }

  std::string Word() {
    // Pairs that differ only in case test the folding, "nine-char" fills the column up to its
    // terminator, "twelve-chars" exceeds it, and "b\xe9" has a byte that would be negative as a
    // signed char.
    static const std::vector<std::string> words = {
        "",   "a",   "A",         "apple",     "Apple", "banana", "BANANA", "milk",        "Milk",
        "ab", "abc", "nine-char", "Nine-Char", "b\xe9", "z",      "[",      "twelve-chars"};
    return Pick(words);
  }

  static const std::vector<std::pair<std::string, float>>& Reals() {
    // Word and float must denote the same value, since the engine parses the one and the model
    // takes the other.
    static const std::vector<std::pair<std::string, float>> reals = {
        {"0", 0.0f},
        {"-0", -0.0f},
        {"1.5", 1.5f},
        {"-2.25", -2.25f},
        {"3", 3.0f},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"inf", std::numeric_limits<float>::infinity()},
        {"-inf", -std::numeric_limits<float>::infinity()},
        {"1e38", 1e38f},
        {"0.5", 0.5f}};
    return reals;
  }

  Bytes Row() {
    Bytes row(kRowSize, 0);
    const std::string text = Word();
    // Unlike a statement, a raw row may fill all ten bytes, so "twelve-chars" is stored as
    // "twelve-cha" with no terminator.
    std::memcpy(row.data(), text.data(), std::min<size_t>(text.size(), 10));
    row[10] = static_cast<uint8_t>(Pick<int>({0, 1, -1, 44, 127, -128, 5}));
    const auto mid = static_cast<uint16_t>(Pick<int>({0, 1, -1, 300, 32767, -32768}));
    row[11] = static_cast<uint8_t>(mid);
    row[12] = static_cast<uint8_t>(mid >> 8);
    const auto big = static_cast<uint32_t>(Pick<int64_t>({0, 1, -1, 70000, INT32_MAX, INT32_MIN}));
    for (int i = 0; i < 4; ++i)
      row[static_cast<size_t>(13 + i)] = static_cast<uint8_t>(big >> (8 * i));
    const float real = Pick(Reals()).second;
    std::memcpy(row.data() + 17, &real, 4);
    const int year = 1998 + Below(4);
    // About one row in ten gets a day outside 1 to 31, and likewise for the month and the hour.
    // Days up to 31 are drawn for any month, so dates such as 30 February occur too and exercise
    // the carries in ApplyDate.
    row[21] = static_cast<uint8_t>(Chance(10) ? Pick<int>({0, 32, 40, -3}) : 1 + Below(31));
    row[22] = static_cast<uint8_t>(Chance(10) ? Pick<int>({0, 13, -1}) : 1 + Below(12));
    row[23] = static_cast<uint8_t>(year & 0xFF);
    row[24] = static_cast<uint8_t>(year >> 8);
    row[25] = static_cast<uint8_t>(Pick<int>({0, 30, 59}));
    row[26] = static_cast<uint8_t>(Pick<int>({0, 15, 30, 59}));
    row[27] = static_cast<uint8_t>(Chance(10) ? Pick<int>({24, -1}) : Pick<int>({0, 8, 12, 23}));
    return row;
  }

  // A query's value for a column of `type` (any type for an unknown column).
  Value QueryValue(int type) {
    Value v;
    switch (type) {
      case ColString:
        v.word = Word();
        break;
      case ColFloat: {
        const auto& r = Pick(Reals());
        v.word = r.first;
        v.real = r.second;
        break;
      }
      case ColDate: {
        const int y = 1998 + Below(4);
        const int m = Below(14);
        const int d = Below(32);
        if (Chance(15)) {
          v.word = std::to_string(y);  // too few digits: month and day 0
          v.number = int64_t{y} * 65536;
        } else {
          char buf[16];
          std::snprintf(buf, sizeof buf, "%04d%02d%02d", y, m, d);
          v.word = buf;
          // Packed as FieldNumber reads the column, so the two compare directly: 5 March 1999 is
          // 1999 * 65536 + 3 * 256 + 5 = 131007237. Months 0 and 13 and day 0 are drawn as well
          // and are not corrected.
          v.number = int64_t{y} * 65536 + m * 256 + d;
        }
        break;
      }
      case ColTime: {
        const int h = Pick<int>({0, 8, 12, 23, 24});
        const int m = Pick<int>({0, 15, 30, 59});
        const int s = Pick<int>({0, 30, 59});
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d%02d%02d", h, m, s);
        v.word = buf;
        v.number = int64_t{h} * 65536 + m * 256 + s;
        break;
      }
      default:
        v.number = Pick<int64_t>({0, 1, -1, 5, 44, 300, 127, -128, 32767, -32768, 70000, INT32_MAX,
                                  INT32_MIN, 4294967296 + 5});
        v.word = std::to_string(v.number);
        break;
    }
    return v;
  }

  // A statement's value for a column of `type`.
  Value StatementValue(int type) {
    Value v;
    switch (type) {
      case ColString:
        v.word = Word();
        break;
      case ColFloat: {
        const auto& r = Pick(Reals());
        v.word = r.first;
        v.real = r.second;
        break;
      }
      case ColDate:
        // The number holds packed parts, not a count of days: 256 is one month, 2816 is 11 months,
        // 131009567 is 31 December 1999, and -1 is -1 in each part. 4294967297 keeps its low 32
        // bits and means one day.
        v.number = Pick<int64_t>({0, 1, -1, 31, 256, 2816, 3072, 65536, -65536, 131009567,
                                  7 * 256 + 100, 0x7F7F7F7F, 4294967296 + 1});
        v.word = std::to_string(v.number);
        break;
      case ColTime:
        // Packed parts again: 3600 is 14 * 256 + 16, so 14 minutes and 16 seconds, not an hour.
        // The last value exceeds 24 bits and is cut to 65536, one hour.
        v.number = Pick<int64_t>({0, 1, -1, 60, 75, 3600, 7680, 65536, 14 * 65536 + 30 * 256,
                                  0x7F7F7F, 0x808080, 0x1000000 + 65536});
        v.word = std::to_string(v.number);
        break;
      default:
        v.number =
            Pick<int64_t>({0, 1, -1, 2, -3, 7, 200, 256, 65536, INT32_MAX, INT32_MIN, 99999999999});
        v.word = std::to_string(v.number);
        break;
    }
    return v;
  }

 private:
  std::mt19937 rng_;
};

// ---------------------------------------------------------------- the run

// Which NaN an operation on two NaNs yields (sign and payload) depends on the
// order in which the compiler hands over the operands, and no rule looks at
// it: every NaN in the Real column is compared as one canonical NaN.
Bytes CanonicalNans(Bytes bytes, size_t first_row, size_t stride) {
  const float canonical = std::numeric_limits<float>::quiet_NaN();
  // 17 is the offset of the Real column within a row. The bound stops the loop before a field that
  // would not fit in the bytes.
  for (size_t at = first_row + 17; at + 4 <= bytes.size(); at += stride) {
    float v;
    std::memcpy(&v, bytes.data() + at, 4);
    if (std::isnan(v)) std::memcpy(bytes.data() + at, &canonical, 4);
  }
  return bytes;
}
Bytes CanonicalRow(Bytes row) { return CanonicalNans(std::move(row), 0, kRowSize); }
Bytes CanonicalImage(Bytes image) {
  const size_t data_offset = kHeaderSize + Columns().size() * kColumnDescSize;
  // The extra byte is the deleted flag in front of each row, both before the first row and in the
  // stride.
  return CanonicalNans(std::move(image), data_offset + 1, kRowSize + 1);
}

const std::vector<std::string> kColumnWords = {"Text", "Small", "Mid",  "Big", "Real",
                                               "Day",  "Clock", "text", "Nope"};

// On disk, the engine reads the real file in place through its map; in
// memory, through its read cache.
void RunSeed(uint32_t seed, int steps, bool on_disk) {
  SCOPED_TRACE("seed " + std::to_string(seed) + (on_disk ? " on disk" : "") +
               " (MINDWICK_MODEL_SEED=" + std::to_string(seed) + " repeats it)");
  MemFileSystem mem;
  TempDir dir;
  FileSystem* fs = on_disk ? FileSystem::Default() : &mem;
  const std::string path = on_disk ? dir.File("model.db") : kPath;
  // Fetches the file's bytes afresh at each call and not through the table object.
  auto image = [&] { return on_disk ? ReadFileBytes(path) : mem.GetFile(path); };
  {
    // The creating object goes out of scope before the file is opened again, so the run works on a
    // table that was opened, not one just created.
    TableFile maker(fs);
    ASSERT_EQ(maker.Create(path, AllTypeColumns()), 0);
  }
  TableFile table(path, fs);
  ASSERT_EQ(table.RowSize(), kRowSize);
  Model model(image());
  Generator gen(seed);
  const int cache_kb = gen.Chance(30) ? gen.Pick<int>({0, 1}) : TableFile::kDefaultCacheKb;
  ASSERT_EQ(table.SetReadCache(cache_kb), 0);  // tiny windows and none too

  const int initial = gen.Below(25);
  for (int i = 0; i < initial; ++i) {
    const Bytes row = gen.Row();
    ASSERT_EQ(table.Append(row.data()), 0);
    model.Append(row);
  }

  for (int step = 0; step < steps; ++step) {
    std::string what;
    int result = 0;
    int expected = 0;
    // The limits below give 30% queries, 5% resets, 15% walks, 10% sorts, 15% updates, 8% deletes,
    // 8% appends, 7% writes and 2% compressions.
    const int dice = gen.Below(100);
    if (dice < 30) {
      const int mode = gen.Below(3);
      const bool null_text = gen.Chance(4);
      const std::string column = gen.Pick(kColumnWords);
      const MColumn* c = FindModelColumn(column);
      const std::string op = gen.Pick<std::string>(
          {"=", "!=", "<", "<=", ">", ">=", "contains", "CONTAINS", "Contains", "like", ""});
      // An unknown column has no type, so one of the seven is drawn; the value must not matter, as
      // both sides should refuse the column.
      Value value = gen.QueryValue(c ? c->type : gen.Below(7));
      bool too_long = false;
      if (gen.Chance(3)) {
        value.word = std::string(32, '7');
        too_long = true;
      }
      std::string text = gen.Chance(4) ? "" : column + " " + op + " " + value.word;
      if (!text.empty() && gen.Chance(3)) {
        // Pads the text with blanks to exactly 256 characters: 10 characters get 246 more. Here
        // the length of the whole text is too great, above it was that of a single word.
        text += std::string(256 - std::min<size_t>(text.size(), 255), ' ');
        too_long = true;
      }
      what = "Query(\"" + (null_text ? std::string("<null>") : text) + "\", " +
             std::to_string(mode) + ")";
      result = table.Query(null_text ? nullptr : text.c_str(), mode);
      expected = model.Query(null_text, text, column, op, value, too_long, mode);
    } else if (dice < 35) {
      what = "QueryReset";
      result = table.QueryReset();
      expected = model.QueryReset();
    } else if (dice < 50) {
      const bool first = gen.Chance(30);
      what = first ? "First" : "Next";
      // No record has number -2, so a row handed out without its number being set fails the
      // comparison of results.
      int32_t record = -2;
      const uint8_t* row = first ? table.First(&record) : table.Next(&record);
      expected = model.Walk(first);
      result = row == nullptr ? -1 : record;
      if (row != nullptr && expected >= 0) {
        // The step's trace is set up only after the operation, so this check has to name the step
        // itself.
        ASSERT_EQ(CanonicalRow(Bytes(row, row + kRowSize)), CanonicalRow(model.RowOf(expected)))
            << what << " step " << step;
      }
    } else if (dice < 60) {
      const std::string column = gen.Pick(kColumnWords);
      what = "Sort(" + column + ")";
      result = table.Sort(column.c_str());
      expected = model.Sort(column);
    } else if (dice < 75) {
      const std::string column = gen.Pick(kColumnWords);
      const MColumn* c = FindModelColumn(column);
      const std::string op = gen.Pick<std::string>({"=", "+", "-", "*", "/", "^"});
      Value value = gen.StatementValue(c ? c->type : gen.Below(7));
      bool too_long = false;
      if (gen.Chance(3)) {
        value.word = std::string(32, '1');
        too_long = true;
      }
      const std::string statement = gen.Chance(3) ? "" : column + " " + op + " " + value.word;
      what = "QueryUpdate(\"" + statement + "\")";
      result = table.QueryUpdate(statement.c_str());
      expected = model.QueryUpdate(statement, column, op, value, too_long);
    } else if (dice < 83) {
      // Draws from -1 to the record count, so with 5 records -1 to 5: one number too low and one
      // too high are included.
      const int32_t n = gen.Below(model.Count() + 2) - 1;
      what = "Delete(" + std::to_string(n) + ")";
      result = table.Delete(n);
      expected = model.Delete(n);
    } else if (dice < 91) {
      const Bytes row = gen.Row();
      what = "Append";
      result = table.Append(row.data());
      model.Append(row);
      expected = 0;
    } else if (dice < 98) {
      const int32_t n = gen.Below(model.Count() + 2) - 1;
      const Bytes row = gen.Row();
      what = "Write(" + std::to_string(n) + ")";
      result = table.Write(n, row.data());
      expected = model.Write(n, row);
    } else {
      what = "Compress";
      result = table.Compress();
      expected = model.Compress();
    }

    SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
    ASSERT_EQ(result, expected);
    ASSERT_EQ(table.LastError(), model.last_error);
    ASSERT_EQ(table.HasResultSet(), model.has_set);
    if (model.has_set) {
      std::vector<int32_t> entries;
      for (int32_t i = 0; i < table.ResultSize(); ++i) entries.push_back(table.ResultEntry(i));
      ASSERT_EQ(entries, model.entries);
      ASSERT_EQ(table.LiveCount(), model.live);
    }
    ASSERT_EQ(table.WalkPosition(), model.walk);
    ASSERT_EQ(table.LastQueryText(), model.last_query);
    ASSERT_EQ(table.Sorted(), model.sorted);
    ASSERT_EQ(table.CurrentRecord(), model.current);
    ASSERT_EQ(table.RecordCount(), model.Count());
    ASSERT_EQ(table.DeletedCount(), model.DeletedCount());
    // Compared after every step, so a change that the engine had not yet written to the file would
    // show at the step that made it.
    ASSERT_EQ(CanonicalImage(image()), CanonicalImage(model.Image()));
  }
}

TEST(QueryModelTest, RandomSequencesAgreeWithTheModel) {
  if (const char* only = std::getenv("MINDWICK_MODEL_SEED")) {
    const auto seed = static_cast<uint32_t>(std::strtoul(only, nullptr, 10));
    RunSeed(seed, 400, false);
    // A failed ASSERT leaves only RunSeed, not the test, so the caller has to ask before it goes
    // on.
    if (!::testing::Test::HasFatalFailure()) RunSeed(seed, 400, true);
    return;
  }
  // The number of steps and the file system do not enter the draws. The 400 steps of a single seed
  // therefore begin with the same 250, and the disk runs repeat the sequences of seeds 1 to 20.
  for (uint32_t seed = 1; seed <= 120; ++seed) {
    RunSeed(seed, 250, false);
    if (::testing::Test::HasFatalFailure()) return;
  }
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    RunSeed(seed, 250, true);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace mindwick::testing
