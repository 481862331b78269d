#include "reminders/snooze_store.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

#include "reminders/reminder_text.h"

#include "table/date_time_math.h"
#include "table/error_text.h"

namespace mindwick {
namespace {

// Byte offsets within the record data; see the table in the header.
constexpr int kDateAt = 0;  // day, month, year, as the table stores a date
constexpr int kTimeAt = 4;  // second, minute, hour
constexpr int kLineAt = 7;
constexpr int kMessageAt = kLineAt + kSnoozeLineWidth;
static_assert(kMessageAt + kSnoozeMessageWidth == kSnoozeRowSize);

using Row = std::array<uint8_t, kSnoozeRowSize>;

void PutText(uint8_t* at, int width, const std::string& text) {
  std::memset(at, 0, static_cast<size_t>(width));
  std::memcpy(at, text.data(), std::min(text.size(), static_cast<size_t>(width - 1)));
}

std::string GetText(const uint8_t* at, int width) {
  size_t n = 0;
  while (n < static_cast<size_t>(width - 1) && at[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(at), n);
}

Row Encode(const Snooze& snooze) {
  Row row{};
  const SystemTime& due = snooze.due;
  StoreDate(DateParts{static_cast<int8_t>(due.wDay), static_cast<int8_t>(due.wMonth),
                      static_cast<int16_t>(due.wYear)},
            row.data() + kDateAt);
  StoreTime(TimeParts{static_cast<int8_t>(due.wSecond), static_cast<int8_t>(due.wMinute),
                      static_cast<int8_t>(due.wHour)},
            row.data() + kTimeAt);
  PutText(row.data() + kLineAt, kSnoozeLineWidth, snooze.line);
  PutText(row.data() + kMessageAt, kSnoozeMessageWidth, snooze.message);
  return row;
}

}  // namespace

Snooze DecodeSnooze(const uint8_t* row) {
  Snooze snooze;
  // The bytes are read back unsigned, as they were written.
  const DateParts date = LoadDate(row + kDateAt);
  snooze.due.wDay = static_cast<uint8_t>(date.day);
  snooze.due.wMonth = static_cast<uint8_t>(date.month);
  snooze.due.wYear = static_cast<uint16_t>(date.year);
  const TimeParts time = LoadTime(row + kTimeAt);
  snooze.due.wSecond = static_cast<uint8_t>(time.second);
  snooze.due.wMinute = static_cast<uint8_t>(time.minute);
  snooze.due.wHour = static_cast<uint8_t>(time.hour);
  snooze.line = GetText(row + kLineAt, kSnoozeLineWidth);
  snooze.message = GetText(row + kMessageAt, kSnoozeMessageWidth);
  return snooze;
}

bool OpenSnoozeTable(const std::string& path, TableFile* table) {
  return table->Open(path) >= 0 && table->RowSize() == kSnoozeRowSize;
}

namespace {

auto Key(const SystemTime& t) {
  return std::make_tuple(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
}

}  // namespace

std::vector<ColumnDef> SnoozeColumns() {
  return {{"Date", ColDate, 4},
          {"Time", ColTime, 3},
          {"Line", ColString, kSnoozeLineWidth},
          {"Message", ColString, kSnoozeMessageWidth}};
}

std::string SnoozeTablePath(const std::string& reminder_table_path) {
  return (std::filesystem::path(reminder_table_path).parent_path() / kSnoozeTableName).string();
}

namespace {

bool SameWallTime(const std::tm& a, const SystemTime& b) {
  return a.tm_year + 1900 == b.wYear && a.tm_mon + 1 == b.wMonth && a.tm_mday == b.wDay &&
         a.tm_hour == b.wHour && a.tm_min == b.wMinute;
}

// The moment a local time stands for. In the hour that the autumn clock
// change repeats, a local time stands for two moments: the clock's own
// moment decides when it matches; else the earlier one is taken, so that a
// snooze comes back early rather than an hour late.
std::optional<std::time_t> MomentOf(const SystemTime& now, std::optional<std::time_t> moment) {
  if (moment) {
    std::tm local{};
    if (localtime_r(&*moment, &local) != nullptr && SameWallTime(local, now)) return moment;
  }
  std::optional<std::time_t> best;
  for (const int isdst : {1, 0}) {
    std::tm tm = LocalTmOf(now, isdst);
    const std::time_t when = std::mktime(&tm);
    // mktime moves a time that does not exist in that offset; only a
    // reading that gives the same local time back stands for it.
    if (when == static_cast<std::time_t>(-1) || !SameWallTime(tm, now)) continue;
    if (!best || when < *best) best = when;
  }
  if (best) return best;
  std::tm tm = LocalTmOf(now, -1);  // a time the spring change skips
  const std::time_t when = std::mktime(&tm);
  if (when == static_cast<std::time_t>(-1)) return std::nullopt;
  return when;
}

}  // namespace

SystemTime SnoozeDue(const SystemTime& now, int seconds, std::optional<std::time_t> moment) {
  if (seconds <= 0) seconds = kSnooze15Minutes;
  std::time_t when = static_cast<std::time_t>(-1);
  if (seconds == kSnoozeTomorrow) {
    // The same clock time on the next calendar day, whatever its length.
    std::tm tm = LocalTmOf(now, -1);
    tm.tm_mday += 1;
    when = std::mktime(&tm);
  } else if (const std::optional<std::time_t> base = MomentOf(now, moment)) {
    // N minutes are N real minutes, across a clock change too.
    when = *base + seconds;
  }
  if (when == static_cast<std::time_t>(-1)) return now;
  return LocalTimeOf(when);
}

std::string FormatSnoozeDue(const SystemTime& due) {
  char out[64];
  std::snprintf(out, sizeof out, "%04u-%02u-%02u %02u:%02u:%02u", unsigned{due.wYear},
                unsigned{due.wMonth}, unsigned{due.wDay}, unsigned{due.wHour},
                unsigned{due.wMinute}, unsigned{due.wSecond});
  return out;
}

bool EarlierThan(const SystemTime& a, const SystemTime& b) { return Key(a) < Key(b); }

std::string MarkSnoozed(const std::string& line) {
  return FillPattern(CurrentReminderWords().snoozed_line, {UnmarkSnoozed(line)});
}

std::string UnmarkSnoozed(const std::string& line) {
  const std::string& snoozed = CurrentReminderWords().snoozed_line;
  std::string plain = line;
  for (;;) {
    if (std::string unmarked = UnwrapPattern(snoozed, plain); unmarked != plain) {
      plain = std::move(unmarked);
    } else if (std::string unmissed = UnmarkMissed(plain); unmissed != plain) {
      plain = std::move(unmissed);
    } else {
      return plain;
    }
  }
}

bool AddSnooze(const std::string& path, const Snooze& snooze, std::string* reason, FileSystem* fs) {
  // A compaction that could not be put right shows as the open failing below.
  static_cast<void>(RecoverCompaction(path, fs));
  // The reason reaches the user's screen, so it is in the user's words.
  const ReminderWords& words = CurrentReminderWords();
  std::error_code error;
  TableFile table(fs);
  // Each failure says the operating system's reason too ("No space left on
  // device"), which is what the user can act on.
  if (!std::filesystem::exists(path, error) && table.Create(path, SnoozeColumns()) < 0) {
    *reason = FailureText(table, words.table_error(table.LastError()));
    return false;
  }
  if (!OpenSnoozeTable(path, &table)) {
    *reason = table.IsOpen() ? words.not_snooze_table
                             : FailureText(table, words.table_error(table.LastError()));
    return false;
  }
  const Row row = Encode(snooze);
  if (table.Append(row.data()) < 0) {
    *reason = FailureText(table, words.table_error(table.LastError()));
    return false;
  }
  return true;
}

std::vector<Snooze> ListSnoozes(const std::string& path, FileSystem* fs) {
  std::vector<Snooze> out;
  TableFile table(fs);
  if (!OpenSnoozeTable(path, &table)) return out;
  for (const uint8_t* row = table.First(); row != nullptr; row = table.Next()) {
    out.push_back(DecodeSnooze(row));
  }
  return out;
}

}  // namespace mindwick
