#include "tools/reminder_commands.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "reminders/reminder_entry.h"
#include "reminders/reminder_scan.h"
#include "reminders/reminder_text.h"
#include "reminders/snooze_store.h"
#include "table/table_file.h"

namespace mindwick {
namespace {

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
  // The pending snoozes follow, from the snooze table beside the reminders.
  for (const Snooze& snooze : ListSnoozes(SnoozeTablePath(path))) {
    out << "snoozed\t" << FormatSnoozeDue(snooze.due) << '\t' << OneLine(snooze.message) << '\t'
        << OneLine(snooze.line) << '\n';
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
  ReminderEntry entry;
  entry.message = options["--message"];
  entry.time = options["--time"];
  const std::string& value = options[kind];
  if (kind == "--date") {
    entry.kind = SpecificDate;
    CalendarDate date;
    if (ReadDateText(value, &date).empty()) entry.date = date;
  } else if (kind == "--day-of-month") {
    entry.kind = DayOfMonth;
    entry.day_of_month = value;
  } else if (kind == "--weekday") {
    entry.kind = DayOfWeek;
    entry.weekday = value;
  } else {
    entry.kind = kind == "--every-day" ? EveryDay : EveryWeekday;
  }
  const BuiltReminder built = BuildReminderRow(entry);
  if (!built.Valid()) {
    err << kInvalidDataText << '\n';
    return 1;
  }
  const ReminderRow& row = built.row;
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
  CalendarDate date;
  int h = 0, mi = 0;
  if (text.size() < 12 || text[10] != ' ' || !ReadDateText(text.substr(0, 10), &date).empty() ||
      !ReadTimeText(text.substr(11), &h, &mi).empty()) {
    return std::nullopt;
  }
  SystemTime t;
  t.wYear = static_cast<uint16_t>(date.year);
  t.wMonth = static_cast<uint16_t>(date.month);
  t.wDay = static_cast<uint16_t>(date.day);
  t.wDayOfWeek = static_cast<uint16_t>(WeekdayOfDate(date.year, date.month, date.day));
  t.wHour = static_cast<uint16_t>(h);
  t.wMinute = static_cast<uint16_t>(mi);
  return t;
}

}  // namespace mindwick
