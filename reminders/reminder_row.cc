/*
 * Converts the fixed 138 bytes of a reminder's row to fields and back, and decides which dates the
 * row's kind admits. EncodeRow and DecodeRow mirror each other over the same offsets, and neither
 * checks values, so out-of-range fields pass through unchanged and users of the row have to test
 * them.
 */
#include "reminders/reminder_row.h"

#include <algorithm>
#include <cstring>

#include "table/date_time_math.h"

namespace mindwick {
namespace {

// Byte offsets within the record data; see the table in the header.
constexpr int kFrequencyAt = 0;
constexpr int kMessageAt = 1;
constexpr int kDateAt = 129;
constexpr int kTimeAt = 133;
constexpr int kDayNumberAt = 136;
constexpr int kLastDayDoneAt = 137;
// These two checks tie the offsets to the row size and message width, so a changed width fails to
// build.
static_assert(kLastDayDoneAt + 1 == kReminderRowSize);
static_assert(kMessageAt + kMessageWidth == kDateAt);

uint8_t U8(int8_t v) { return static_cast<uint8_t>(v); }
int8_t I8(uint8_t v) { return static_cast<int8_t>(v); }

}  // namespace

// Stops after 126 bytes even if no NUL is found.
std::string ReminderRow::Message() const {
  size_t n = 0;
  while (n < static_cast<size_t>(kMaxMessageChars) && message[n] != '\0') ++n;
  return std::string(message.data(), n);
}

void ReminderRow::SetMessage(const std::string& text) {
  // Cleared first because EncodeRow copies all 128 bytes, and a shorter message would otherwise
  // keep the old one's tail.
  message.fill('\0');
  // The limit counts bytes, so a cut may split a UTF-8 character; BuildReminderRow cuts at a
  // boundary beforehand.
  const size_t n = std::min(text.size(), static_cast<size_t>(kMaxMessageChars));
  std::memcpy(message.data(), text.data(), n);
}

void EncodeRow(const ReminderRow& row, uint8_t out[kReminderRowSize]) {
  out[kFrequencyAt] = U8(row.frequency);
  std::memcpy(out + kMessageAt, row.message.data(), kMessageWidth);
  StoreDate(DateParts{row.day, row.month, row.year}, out + kDateAt);
  StoreTime(TimeParts{row.second, row.minute, row.hour}, out + kTimeAt);
  out[kDayNumberAt] = U8(row.day_number);
  out[kLastDayDoneAt] = U8(row.last_day_done);
}

ReminderRow DecodeRow(const uint8_t in[kReminderRowSize]) {
  ReminderRow row;
  row.frequency = I8(in[kFrequencyAt]);
  std::memcpy(row.message.data(), in + kMessageAt, kMessageWidth);
  const DateParts date = LoadDate(in + kDateAt);
  row.day = date.day;
  row.month = date.month;
  row.year = date.year;
  const TimeParts time = LoadTime(in + kTimeAt);
  row.second = time.second;
  row.minute = time.minute;
  row.hour = time.hour;
  row.day_number = I8(in[kDayNumberAt]);
  row.last_day_done = I8(in[kLastDayDoneAt]);
  return row;
}

bool DayRuleHolds(const ReminderRow& row, const SystemTime& day) {
  switch (row.frequency) {
    case SpecificDate:
      return row.day == day.wDay && row.month == day.wMonth && row.year == day.wYear;
    case DayOfMonth:
      // Day 31 matches nothing in a 30-day month; the firing is not moved to another day.
      return row.day_number == day.wDay;
    case DayOfWeek:
      // Weekdays count from Sunday as 0 to Saturday as 6.
      return row.day_number == day.wDayOfWeek;
    case EveryDay:
      return true;
    case EveryWeekday:
      return day.wDayOfWeek >= 1 && day.wDayOfWeek <= 5;
    // ByRule lands here too: its days come from the record's rule, not from this test.
    default:
      return false;
  }
}

int8_t MarkerFor(const ReminderRow& row, const SystemTime& day) {
  // On 15 March a day-of-month row gives 3, the other kinds 15.
  return static_cast<int8_t>(row.frequency == DayOfMonth ? day.wMonth : day.wDay);
}

}  // namespace mindwick
