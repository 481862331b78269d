#include "tools/reminder_commands.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "reminders/last_pass.h"
#include "reminders/reminder_entry.h"
#include "reminders/reminder_scan.h"
#include "reminders/reminder_text.h"
#include "reminders/snooze_store.h"
#include "table/compaction_paths.h"
#include "table/error_text.h"
#include "table/table_file.h"
#include "tools/field_format.h"

namespace mindwick {
namespace {

constexpr const char* kUsage =
    "usage: mindwick-table list FILE\n"
    "       mindwick-table scan FILE [--at \"YYYY-MM-DD HH:MM\"] [--since \"YYYY-MM-DD HH:MM\"]\n"
    "              [--dry-run]\n"
    "       mindwick-table add FILE --message TEXT --time HH:MM\n"
    "              (--date YYYY-MM-DD | --day-of-month N | --weekday Mon..Sun |\n"
    "               --every-day | --every-weekday)\n";

// Keeps a field on one line and leaves other bytes (UTF-8 text) as they are.
std::string OneLine(const std::string& text) {
  return EscapeText(text.data(), text.size(), HighBytes::kKeep);
}

int Usage(std::ostream& err, const std::string& what) { return UsageError(err, what, kUsage); }

// A word of the command line as a message shows it: quoted, on one line.
std::string Quoted(const std::string& word) { return '"' + OneLine(word) + '"'; }

const char* OptionOf(EntryField field, const std::string& kind) {
  switch (field) {
    case EntryField::kMessage:
      return "--message";
    case EntryField::kTime:
      return "--time";
    default:
      return kind.c_str();  // the kind's own option names its value
  }
}

// The form's text on one line, then the option, its value and the rule.
std::string InvalidEntryLine(const std::string& option, const std::string& value,
                             const std::string& rule) {
  std::string text = kInvalidDataText;
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  std::string line = "mindwick-table: " + text + ": " + option;
  if (!value.empty() || option == "--message") {
    line += ' ' + (value.empty() ? std::string("\"\"") : OneLine(value));
  }
  return line + ": " + rule;
}

std::string ListLine(int32_t record, const ReminderRow& row) {
  return std::to_string(record) + '\t' + std::to_string(ReminderListIcon(row)) + '\t' +
         OneLine(row.Message()) + '\t' + DescribeWhen(row) + '\t' + FormatReminderTime(row);
}

// Opens the table and checks that it holds reminders; 0 or the exit status.
int OpenReminders(TableFile* table, const std::string& path, std::ostream& err) {
  if (!table->IsOpen()) {
    err << "mindwick-table: " << path << ": " << FailureText(*table) << '\n';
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
    err << "mindwick-table: " << path << ": " << FailureText(table) << '\n';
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
  ScanOptions options;
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--dry-run") {
      options.dry_run = true;
    } else if (args[i] == "--at" || args[i] == "--since") {
      const std::string& option = args[i];
      std::optional<SystemTime>& value = option == "--at" ? at : options.since;
      if (value) return Usage(err, "scan: " + option + " is given twice");
      if (i + 1 >= args.size()) return Usage(err, "scan: " + option + " needs a value");
      value = ParseLocalTime(args[++i]);
      if (!value) {
        return Usage(err, "scan: " + option + " " + Quoted(args[i]) +
                              ": wants a real local time as \"YYYY-MM-DD HH:MM\"");
      }
    } else {
      return Usage(err, "scan: " + Quoted(args[i]) + " is not an option of scan");
    }
  }
  options.now = at ? *at : SystemClock().Now();
  TableFile table(args[1], fs);
  if (const int status = OpenReminders(&table, args[1], err)) return status;
  // A missed alarm prints its "Missed: ..." line, as its popup shows it.
  const ScanResult result = ScanReminders(&table, options, [&out](Alarm alarm) {
    out << alarm.line << '\t' << OneLine(alarm.message) << '\n';
    return true;
  });
  // The alarm was printed, but its marker is not stored: a later scan prints
  // it again. Whoever runs the scan (a cron job) must hear of it.
  if (result.trouble.kind == TableTrouble::kCannotWrite) {
    err << "mindwick-table: " << args[1] << ": "
        << FailureText(result.trouble.error, result.trouble.os_error) << '\n';
    return 1;
  }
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
    if (!is_kind && word != "--message" && word != "--time") {
      return Usage(err, "add: " + Quoted(word) + " is not an option of add");
    }
    if (options.count(word) != 0) return Usage(err, "add: " + word + " is given twice");
    if (is_kind && !kind.empty()) {
      return Usage(err, "add: " + kind + " and " + word + ": give one kind of reminder");
    }
    if (is_flag) {
      options[word] = "";
    } else {
      if (i + 1 >= args.size()) return Usage(err, "add: " + word + " needs a value");
      options[word] = args[++i];
    }
    if (is_kind) kind = word;
  }
  if (options.count("--message") == 0) return Usage(err, "add: --message is missing");
  if (options.count("--time") == 0) return Usage(err, "add: --time is missing");
  if (kind.empty()) {
    return Usage(err,
                 "add: the kind is missing (--date, --day-of-month, --weekday, --every-day or "
                 "--every-weekday)");
  }
  ReminderEntry entry;
  entry.message = options["--message"];
  entry.time = options["--time"];
  const std::string& value = options[kind];
  std::string date_rule;
  if (kind == "--date") {
    entry.kind = SpecificDate;
    CalendarDate date;
    date_rule = ReadDateText(value, &date);
    if (date_rule.empty()) entry.date = date;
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
    const EntryProblem& problem = *built.problem;
    const std::string option = OptionOf(problem.field, kind);
    const std::string& rule =
        problem.field == EntryField::kDate && !date_rule.empty() ? date_rule : problem.rule;
    err << InvalidEntryLine(option, options[option], rule) << '\n';
    return kExitFailed;
  }
  if (built.message_cut) {
    err << "mindwick-table: --message is longer than " << kMaxMessageChars
        << " bytes; stored its first " << built.row.Message().size()
        << " bytes, cut at a character boundary\n";
  }
  const ReminderRow& row = built.row;
  TableFile table(args[1], fs);
  if (const int status = OpenReminders(&table, args[1], err)) return status;
  uint8_t bytes[kReminderRowSize];
  EncodeRow(row, bytes);
  if (table.Append(bytes) != 0) {
    err << "mindwick-table: " << args[1] << ": " << FailureText(table) << '\n';
    return 1;
  }
  out << ListLine(table.RecordCount() - 1, row) << '\n';
  return 0;
}

}  // namespace

namespace {

// Whether the tool may make a lock file for the path; see LockTableForTool.
bool MayMakeLockFile(const std::string& table_path, bool creating, FileSystem* fs) {
  struct stat st {};
  if (stat(table_path.c_str(), &st) != 0) {
    if (errno != ENOENT) return false;
    if (creating) return true;
    // Recovery may put an interrupted compaction's table back under the name.
    const CompactionPaths paths = CompactionPathsFor(fs->FinalPath(table_path));
    for (const std::string* name :
         {&paths.temp, &paths.backup, &paths.old_temp, &paths.old_backup}) {
      if (fs->Exists(*name)) return true;
    }
    return false;
  }
  if (!S_ISREG(st.st_mode)) return false;
  const TableFile table(table_path, fs);
  return table.IsOpen();
}

}  // namespace

bool LockTableForTool(const std::string& table_path, bool creating, FileLock* lock,
                      std::ostream& err, FileSystem* fs) {
  const std::string lock_path = TableLockPath(table_path);
  struct stat st {};
  // An existing lock file was made by Mindwick or the tool for this table:
  // it is always taken. Peeking at the file before that is safe, since no
  // one has locked a table that has no lock file yet.
  if (lstat(lock_path.c_str(), &st) != 0 && !MayMakeLockFile(table_path, creating, fs)) {
    return true;
  }
  if (lock->TryLock(lock_path) != FileLock::kBusy) return true;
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
  if (args.size() < 2 || !IsReminderCommand(args[0])) {
    return Usage(err, "a reminder command and its table file are needed");
  }
  if (args[0] == "list") {
    if (args.size() == 2) return List(args[1], out, err, fs);
    return Usage(err, "list: " + Quoted(args[2]) + " is not understood; list takes only the table");
  }
  if (args[0] == "scan") return Scan(args, out, err, fs);
  return Add(args, out, err, fs);
}

std::optional<SystemTime> ParseLocalTime(const std::string& text) {
  // Minutes only, as the options are documented.
  if (text.size() > 16) return std::nullopt;
  return ParseLocalTimeText(text);
}

}  // namespace mindwick
