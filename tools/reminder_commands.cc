#include "tools/reminder_commands.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "reminders/reminder_scan.h"
#include "reminders/reminder_text.h"
#include "table/table_file.h"

namespace mindwick {
namespace {

constexpr const char* kInvalidData =
    "Invalid data! Please make sure all\nfields are filled in correctly";

constexpr const char* kUsage =
    "usage: mindwick-table list FILE\n"
    "       mindwick-table scan FILE [--at \"YYYY-MM-DD HH:MM\"] [--dry-run]\n"
    "       mindwick-table add FILE --message TEXT --time HH:MM\n"
    "              (--date YYYY-MM-DD | --day-of-month N | --weekday Mon..Sun |\n"
    "               --every-day | --every-weekday)\n";

// Keeps a field on one line and leaves other bytes (UTF-8 text) as they are.
std::string OneLine(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7f) {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int Usage(std::ostream& err) {
  err << kUsage;
  return 2;
}

bool AllDigits(const std::string& s, size_t from, size_t n) {
  if (from + n > s.size()) return false;
  for (size_t i = from; i < from + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

int Num(const std::string& s, size_t from, size_t n) {
  return std::atoi(s.substr(from, n).c_str());
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

// "YYYY-MM-DD", years 1..9999.
bool ParseDate(const std::string& s, int* y, int* m, int* d) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !AllDigits(s, 0, 4) || !AllDigits(s, 5, 2) ||
      !AllDigits(s, 8, 2)) {
    return false;
  }
  *y = Num(s, 0, 4);
  *m = Num(s, 5, 2);
  *d = Num(s, 8, 2);
  return *y >= 1 && *m >= 1 && *m <= 12 && *d >= 1 && *d <= DaysInMonth(*y, *m);
}

// "HH:MM" or "H:MM", 00:00..23:59.
bool ParseTime(const std::string& s, int* h, int* m) {
  const size_t colon = s.find(':');
  if (colon == std::string::npos || colon < 1 || colon > 2 || s.size() != colon + 3 ||
      !AllDigits(s, 0, colon) || !AllDigits(s, colon + 1, 2)) {
    return false;
  }
  *h = Num(s, 0, colon);
  *m = Num(s, colon + 1, 2);
  return *h <= 23 && *m <= 59;
}

// The C library's decimal conversion, as the form reads the day number.
long DecimalPrefix(const std::string& s) {
  errno = 0;
  const long v = std::strtol(s.c_str(), nullptr, 10);
  return errno == ERANGE ? LONG_MAX : v;
}

std::string ListLine(int32_t record, const ReminderRow& row) {
  return std::to_string(record) + '\t' + std::to_string(ReminderListIcon(row)) + '\t' +
         OneLine(row.Message()) + '\t' + DescribeWhen(row) + '\t' + FormatReminderTime(row);
}

// Opens the table and checks that it holds reminders; 0 or the exit status.
int OpenReminders(TableFile* table, const std::string& path, std::ostream& err) {
  if (!table->IsOpen()) {
    err << "mindwick-table: " << path << ": " << ErrorText(table->LastError()) << '\n';
    return 1;
  }
  if (!IsReminderTable(*table)) {
    err << "mindwick-table: " << path << ": not a reminder table (rows of " << table->RowSize()
        << " bytes, not " << kReminderRowSize << ")\n";
    return 1;
  }
  return 0;
}

int List(const std::string& path, std::ostream& out, std::ostream& err, FileSystem* fs) {
  TableFile table(path, fs);
  if (const int status = OpenReminders(&table, path, err)) return status;
  if (table.Query("", QueryNew) < 0) {
    err << "mindwick-table: " << path << ": " << ErrorText(table.LastError()) << '\n';
    return 1;
  }
  int32_t record = -1;
  for (const uint8_t* data = table.First(&record); data != nullptr; data = table.Next(&record)) {
    out << ListLine(record, DecodeRow(data)) << '\n';
  }
  return 0;
}

int Scan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
         FileSystem* fs) {
  std::optional<SystemTime> at;
  bool dry_run = false;
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--dry-run") {
      dry_run = true;
    } else if (args[i] == "--at" && i + 1 < args.size() && !at) {
      at = ParseLocalTime(args[++i]);
      if (!at) {
        err << "mindwick-table: --at wants a real local time as \"YYYY-MM-DD HH:MM\"\n";
        return 2;
      }
    } else {
      return Usage(err);
    }
  }
  const SystemTime now = at ? *at : SystemClock().Now();
  TableFile table(args[1], fs);
  if (const int status = OpenReminders(&table, args[1], err)) return status;
  ScanReminders(&table, now, dry_run, [&out](Alarm alarm) {
    out << alarm.line << '\t' << OneLine(alarm.message) << '\n';
    return true;
  });
  return 0;
}

int Add(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        FileSystem* fs) {
  static const char* const kKinds[] = {"--date", "--day-of-month", "--weekday", "--every-day",
                                       "--every-weekday"};
  std::map<std::string, std::string> options;
  std::string kind;
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& word = args[i];
    bool is_kind = false;
    for (const char* k : kKinds) is_kind = is_kind || word == k;
    const bool is_flag = word == "--every-day" || word == "--every-weekday";
    if (!is_kind && word != "--message" && word != "--time") return Usage(err);
    if (options.count(word) != 0 || (is_kind && !kind.empty())) return Usage(err);
    if (is_flag) {
      options[word] = "";
    } else {
      if (i + 1 >= args.size()) return Usage(err);
      options[word] = args[++i];
    }
    if (is_kind) kind = word;
  }
  if (kind.empty() || options.count("--message") == 0 || options.count("--time") == 0) {
    return Usage(err);
  }
  ReminderRow row;
  if (!BuildReminderRow(options["--message"], kind, options[kind], options["--time"], &row)) {
    err << kInvalidData << '\n';
    return 1;
  }
  TableFile table(args[1], fs);
  if (const int status = OpenReminders(&table, args[1], err)) return status;
  uint8_t bytes[kReminderRowSize];
  EncodeRow(row, bytes);
  if (table.Append(bytes) != 0) {
    err << "mindwick-table: " << args[1] << ": " << ErrorText(table.LastError()) << '\n';
    return 1;
  }
  out << ListLine(table.RecordCount() - 1, row) << '\n';
  return 0;
}

}  // namespace

bool LockTableForTool(const std::string& table_path, FileLock* lock, std::ostream& err) {
  if (lock->TryLock(TableLockPath(table_path)) != FileLock::kBusy) return true;
  err << "mindwick-table: " << table_path
      << ": the table is in use (Mindwick is scanning it or its reminder list is open); "
         "try again in a few seconds\n";
  return false;
}

bool IsReminderCommand(const std::string& word) {
  return word == "list" || word == "scan" || word == "add";
}

int RunReminderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       FileSystem* fs) {
  if (args.size() < 2 || !IsReminderCommand(args[0])) return Usage(err);
  if (args[0] == "list") return args.size() == 2 ? List(args[1], out, err, fs) : Usage(err);
  if (args[0] == "scan") return Scan(args, out, err, fs);
  return Add(args, out, err, fs);
}

std::optional<SystemTime> ParseLocalTime(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  if (text.size() < 12 || text[10] != ' ' || !ParseDate(text.substr(0, 10), &y, &mo, &d) ||
      !ParseTime(text.substr(11), &h, &mi)) {
    return std::nullopt;
  }
  SystemTime t;
  t.wYear = static_cast<uint16_t>(y);
  t.wMonth = static_cast<uint16_t>(mo);
  t.wDay = static_cast<uint16_t>(d);
  t.wDayOfWeek = static_cast<uint16_t>(WeekdayOfDate(y, mo, d));
  t.wHour = static_cast<uint16_t>(h);
  t.wMinute = static_cast<uint16_t>(mi);
  return t;
}

bool BuildReminderRow(const std::string& message, const std::string& kind_option,
                      const std::string& kind_value, const std::string& time, ReminderRow* row) {
  // Every byte zeroed first, as the form does: LastDayDone ends up 0.
  *row = ReminderRow();
  bool valid = true;
  row->SetMessage(message);
  if (row->Message().empty()) valid = false;
  if (kind_option == "--date") {
    row->frequency = SpecificDate;
    int y = 0, m = 0, d = 0;
    if (ParseDate(kind_value, &y, &m, &d)) {
      row->day = static_cast<int8_t>(d);
      row->month = static_cast<int8_t>(m);
      row->year = static_cast<int16_t>(y);
    } else {
      valid = false;
    }
  } else if (kind_option == "--day-of-month") {
    row->frequency = DayOfMonth;
    const long n = DecimalPrefix(kind_value);
    if (n < 1 || n > 31) {
      valid = false;
    } else {
      row->day_number = static_cast<int8_t>(n);
      row->day = static_cast<int8_t>(n);
    }
  } else if (kind_option == "--weekday") {
    row->frequency = DayOfWeek;
    const int w = WeekdayFromAbbrev(kind_value);
    if (w < 0) {
      valid = false;
    } else {
      row->day_number = static_cast<int8_t>(w);
      row->day = static_cast<int8_t>(32 + w);
    }
  } else if (kind_option == "--every-day") {
    row->frequency = EveryDay;
    row->day = 40;
  } else if (kind_option == "--every-weekday") {
    row->frequency = EveryWeekday;
    row->day = 41;
  } else {
    valid = false;
  }
  int h = 0, m = 0;
  if (!ParseTime(time, &h, &m)) valid = false;
  if (valid) {
    row->hour = static_cast<int8_t>(h);
    row->minute = static_cast<int8_t>(m);
  }
  return valid;
}

}  // namespace mindwick
