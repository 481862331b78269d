/*
 * Turns a reminder into the bytes of its table row and back, and reads, writes, appends and finds
 * such rows through a caller's TableFile. Both directions use one chain of offsets, each built on
 * the column before it, so the offsets, the column list and the load and store helpers have to
 * change together. Reading is lenient: a shorter row of the old form yields only its ReminderRow,
 * and a rule column that does not parse falls back to empty. New records get their identity and
 * times in NewRecord before they are encoded.
 */
#include "reminders/reminder_record.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "table/date_time_math.h"

namespace mindwick {
namespace {

constexpr int kUidAt = kReminderRowSize;
constexpr int kMadeAt = kUidAt + kUidWidth;
// A stored moment takes seven bytes, four of date and three of time: MadeDate starts at 394, so
// ChangedDate starts at 401.
constexpr int kChangedAt = kMadeAt + 7;
constexpr int kDeliveredAt = kChangedAt + 7;
constexpr int kAnsweredAt = kDeliveredAt + 7;
constexpr int kAnsweredOnAt = kAnsweredAt + 7;
constexpr int kNotifyIdAt = kAnsweredOnAt + 7;
constexpr int kRuleAt = kNotifyIdAt + 4;
constexpr int kAllDayAt = kRuleAt + kRuleWidth;
constexpr int kWarningsAt = kAllDayAt + 1;
constexpr int kRepeatAt = kWarningsAt + kWarningsWidth;
constexpr int kExceptAt = kRepeatAt + 2;
constexpr int kZoneAt = kExceptAt + kExceptWidth;
constexpr int kWarnedAt = kZoneAt + kZoneWidth;
// Stops the build when the chain of offsets and the row size in the header disagree, as when a
// column is added to only one of them.
static_assert(kWarnedAt + 7 == kRecordRowSize);

// Reads at most width - 1 bytes, so a column without a NUL still ends inside its own width.
std::string LoadText(const uint8_t* at, int width) {
  size_t n = 0;
  while (n < static_cast<size_t>(width - 1) && at[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(at), n);
}

// Clears the whole column first, so no bytes of a longer earlier text remain and the last byte
// stays NUL. Text longer than width - 1 bytes loses its tail.
void StoreText(const std::string& text, uint8_t* at, int width) {
  std::memset(at, 0, static_cast<size_t>(width));
  std::memcpy(at, text.data(), std::min(text.size(), static_cast<size_t>(width - 1)));
}

// The rule columns as stored. A column that does not read (written by
// something else, or damaged) counts as empty: the reminder keeps its row.
ReminderRule LoadRule(const uint8_t* in) {
  ReminderRule rule;
  rule.rrule = LoadText(in + kRuleAt, kRuleWidth);
  rule.all_day = in[kAllDayAt] == 1;
  rule.warnings =
      ParseWarnings(LoadText(in + kWarningsAt, kWarningsWidth)).value_or(std::vector<int>{});
  const int repeat = LoadI16(in + kRepeatAt);
  // A repeat outside 0..kMaxRepeatMinutes counts as 0, which means the reminder is shown once.
  rule.repeat_minutes = repeat >= 0 && repeat <= kMaxRepeatMinutes ? repeat : 0;
  rule.except =
      ParseExcept(LoadText(in + kExceptAt, kExceptWidth)).value_or(std::vector<CalendarDay>{});
  rule.zone = LoadText(in + kZoneAt, kZoneWidth);
  return rule;
}

void StoreRule(const ReminderRule& rule, uint8_t* out) {
  StoreText(rule.rrule, out + kRuleAt, kRuleWidth);
  out[kAllDayAt] = rule.all_day ? 1 : 0;
  StoreText(WarningsText(rule.warnings), out + kWarningsAt, kWarningsWidth);
  StoreI16(out + kRepeatAt, static_cast<int16_t>(rule.repeat_minutes));
  StoreText(ExceptText(rule.except), out + kExceptAt, kExceptWidth);
  StoreText(rule.zone, out + kZoneAt, kZoneWidth);
}

// Day 0 is how "none" is stored; a month outside 1..12 or a year below 1 is read as none too.
std::optional<SystemTime> LoadMoment(const uint8_t* at) {
  const DateParts date = LoadDate(at);
  const TimeParts time = LoadTime(at + 4);
  if (date.day < 1 || date.month < 1 || date.month > 12 || date.year < 1) return std::nullopt;
  // Going through the day count also fills in the weekday, which the columns do not hold.
  SystemTime t = CivilFromDays(DaysFromCivil(date.year, date.month, date.day));
  t.wHour = static_cast<uint16_t>(time.hour);
  t.wMinute = static_cast<uint16_t>(time.minute);
  t.wSecond = static_cast<uint16_t>(time.second);
  return t;
}

void StoreMoment(const std::optional<SystemTime>& t, uint8_t* at) {
  if (!t) {
    // Seven zero bytes give day 0, which LoadMoment reads back as nothing.
    std::memset(at, 0, 7);
    return;
  }
  StoreDate(DateParts{static_cast<int8_t>(t->wDay), static_cast<int8_t>(t->wMonth),
                      static_cast<int16_t>(t->wYear)},
            at);
  StoreTime(TimeParts{static_cast<int8_t>(t->wSecond), static_cast<int8_t>(t->wMinute),
                      static_cast<int8_t>(t->wHour)},
            at + 4);
}

// The time column has no place for milliseconds. Dropping them up front keeps a new record's times
// equal to what is read back later.
SystemTime WholeSecond(SystemTime t) {
  t.wMilliseconds = 0;
  return t;
}

}  // namespace

// The order and widths here have to follow the offsets above, since the codec finds columns by
// offset and not by name.
std::vector<ColumnDef> RecordColumns() {
  std::vector<ColumnDef> columns = ReminderColumns();
  const std::vector<ColumnDef> more = {
      {"Uid", ColString, kUidWidth},
      {"MadeDate", ColDate, 4},
      {"MadeTime", ColTime, 3},
      {"ChangedDate", ColDate, 4},
      {"ChangedTime", ColTime, 3},
      {"DeliveredDate", ColDate, 4},
      {"DeliveredTime", ColTime, 3},
      {"AnsweredDate", ColDate, 4},
      {"AnsweredTime", ColTime, 3},
      {"AnsweredOnDate", ColDate, 4},
      {"AnsweredOnTime", ColTime, 3},
      {"NotifyId", ColLong, 4},
      {"Rule", ColString, kRuleWidth},
      {"AllDay", ColChar, 1},
      {"Warnings", ColString, kWarningsWidth},
      {"RepeatMinutes", ColShort, 2},
      {"Except", ColString, kExceptWidth},
      {"Zone", ColString, kZoneWidth},
      {"WarnedDate", ColDate, 4},
      {"WarnedTime", ColTime, 3},
  };
  columns.insert(columns.end(), more.begin(), more.end());
  return columns;
}

ReminderRecord DecodeRecord(const uint8_t* in, int size) {
  ReminderRecord rec;
  rec.row = DecodeRow(in);
  // An old row's buffer ends after its 138 bytes, so nothing past them may be read; the other
  // fields keep their empty defaults.
  if (size < kRecordRowSize) return rec;
  size_t n = 0;
  while (n < static_cast<size_t>(kMaxUidBytes) && in[kUidAt + n] != 0) ++n;
  rec.uid.assign(reinterpret_cast<const char*>(in + kUidAt), n);
  rec.made = LoadMoment(in + kMadeAt);
  rec.changed = LoadMoment(in + kChangedAt);
  rec.delivered = LoadMoment(in + kDeliveredAt);
  rec.answered = LoadMoment(in + kAnsweredAt);
  rec.answered_on = LoadMoment(in + kAnsweredOnAt);
  rec.notify_id = static_cast<uint32_t>(LoadI32(in + kNotifyIdAt));
  rec.rule = LoadRule(in);
  rec.warned = LoadMoment(in + kWarnedAt);
  return rec;
}

// Sets every byte of the row. WriteRecord and AppendRecord rely on this, as they pass in a buffer
// that was never initialised.
void EncodeRecord(const ReminderRecord& rec, uint8_t out[kRecordRowSize]) {
  EncodeRow(rec.row, out);
  std::memset(out + kUidAt, 0, kUidWidth);
  std::memcpy(out + kUidAt, rec.uid.data(), std::min(rec.uid.size(), size_t{kMaxUidBytes}));
  StoreMoment(rec.made, out + kMadeAt);
  StoreMoment(rec.changed, out + kChangedAt);
  StoreMoment(rec.delivered, out + kDeliveredAt);
  StoreMoment(rec.answered, out + kAnsweredAt);
  StoreMoment(rec.answered_on, out + kAnsweredOnAt);
  StoreI32(out + kNotifyIdAt, static_cast<int32_t>(rec.notify_id));
  StoreRule(rec.rule, out);
  StoreMoment(rec.warned, out + kWarnedAt);
}

std::string NewReminderUid() {
  // random_device reads the kernel's random source; a UID needs to be
  // unique, not secret.
  std::random_device source;
  uint8_t b[16];
  // Four draws of 32 bits fill the sixteen bytes.
  for (int i = 0; i < 16; i += 4) {
    const uint32_t v = source();
    std::memcpy(b + i, &v, 4);
  }
  // Only the upper four bits are replaced: 0xab becomes 0x4b.
  b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);  // the RFC 4122 variant
  char text[64];
  std::snprintf(text, sizeof text,
                "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x@mindwick",
                b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12],
                b[13], b[14], b[15]);
  return text;
}

// Refuses an empty text, one over 255 bytes, and control characters, which include tab and line
// breaks. Bytes from 0x80 up pass, so UTF-8 is accepted.
bool UsableUid(const std::string& uid) {
  if (uid.empty() || uid.size() > static_cast<size_t>(kMaxUidBytes)) return false;
  for (const char c : uid) {
    // Where char is signed, a byte from 0x80 up would be negative and fail the test below 0x20.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

ReminderRecord NewRecord(const ReminderRow& row, const SystemTime& now, std::string uid) {
  ReminderRecord rec;
  rec.row = row;
  // An unusable uid is replaced by a new one rather than reported, so a caller that needs its own
  // kept has to test it with UsableUid first.
  rec.uid = UsableUid(uid) ? std::move(uid) : NewReminderUid();
  rec.made = WholeSecond(now);
  rec.changed = rec.made;
  return rec;
}

bool IsRecordTable(const TableFile& table) {
  return table.IsOpen() && table.RowSize() == kRecordRowSize;
}

// Accepts both row forms and refuses other sizes before decoding, as DecodeRow needs 138 bytes. On
// failure *out is left as it was.
bool ReadRecord(TableFile* table, int32_t record, ReminderRecord* out) {
  const int size = table->RowSize();
  if (size != kReminderRowSize && size != kRecordRowSize) return false;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (table->Read(record, bytes.data()) != 1) return false;
  *out = DecodeRecord(bytes.data(), size);
  return true;
}

int WriteRecord(TableFile* table, int32_t record, const ReminderRecord& rec) {
  uint8_t bytes[kRecordRowSize];
  EncodeRecord(rec, bytes);
  return table->Write(record, bytes);
}

int AppendRecord(TableFile* table, const ReminderRecord& rec) {
  uint8_t bytes[kRecordRowSize];
  EncodeRecord(rec, bytes);
  return table->Append(bytes);
}

int AppendRecords(TableFile* table, const std::vector<ReminderRecord>& recs) {
  if (recs.empty()) return 0;
  constexpr auto kSize = static_cast<size_t>(kRecordRowSize);
  // Keeps the total byte count within an int32_t: at 923 bytes a row, 2,326,634 records pass and
  // one more returns -1 before anything is written.
  if (recs.size() > static_cast<size_t>(INT32_MAX) / kSize) return -1;
  std::vector<uint8_t> bytes(recs.size() * kSize);
  // The rows are packed end to end, record i starting at i * 923, so a single AppendMany call
  // takes them all.
  for (size_t i = 0; i < recs.size(); ++i) EncodeRecord(recs[i], bytes.data() + i * kSize);
  return table->AppendMany(bytes.data(), static_cast<int>(recs.size()));
}

// Walks the live rows and returns the first match. An old-form table or an empty uid gives -1
// without a walk and without setting *failed, since old rows carry no identity.
int32_t FindByUid(TableFile* table, const std::string& uid, bool* failed) {
  if (failed != nullptr) *failed = false;
  if (!IsRecordTable(*table) || uid.empty()) return -1;
  const int rows = table->Query("", QueryNew);
  if (rows < 0) {
    if (failed != nullptr) *failed = true;
    return -1;
  }
  int32_t record = -1;
  for (const uint8_t* data = rows > 0 ? table->First(&record) : nullptr; data != nullptr;
       data = table->Next(&record)) {
    if (DecodeRecord(data, kRecordRowSize).uid == uid) return record;
  }
  // A walk that stops short of the result set met a row it could not read. The caller must then
  // not take -1 to mean the reminder is gone; ApplyDeliveries hands such a delivery back as
  // failed.
  if (rows > 0 && table->WalkPosition() < table->ResultSize() && failed != nullptr) *failed = true;
  return -1;
}

}  // namespace mindwick
