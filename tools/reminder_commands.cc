#include "tools/reminder_commands.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "reminders/last_pass.h"
#include "reminders/reminder_edit.h"
#include "reminders/reminder_entry.h"
#include "reminders/reminder_record.h"
#include "reminders/reminder_scan.h"
#include "reminders/reminder_text.h"
#include "reminders/settings.h"
#include "reminders/snooze_store.h"
#include "rules/reminder_rule.h"
#include "table/compaction_paths.h"
#include "table/error_text.h"
#include "table/table_file.h"
#include "tools/field_format.h"

namespace mindwick {
namespace {

constexpr const char* kUsage =
    "usage: mindwick-table list FILE [--long]\n"
    "       mindwick-table scan FILE [--at \"YYYY-MM-DD HH:MM\"] [--since \"YYYY-MM-DD HH:MM\"]\n"
    "              [--dry-run]\n"
    "       mindwick-table add FILE --message TEXT --time HH:MM\n"
    "              (--date YYYY-MM-DD | --day-of-month N | --weekday Mon..Sun |\n"
    "               --every-day | --every-weekday | --rule RRULE --start YYYY-MM-DD)\n"
    "              [--all-day] [--before DURATION]... [--repeat DURATION]\n"
    "       mindwick-table edit FILE ID|RECNO [add's options: what is not given is kept;\n"
    "              --time without --all-day makes a whole-day reminder one of that time]\n"
    "       mindwick-table delete FILE ID|RECNO...\n";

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

std::string DayText(const CalendarDay& d) {
  // Room for any int in each field, so the optimiser sees nothing cut.
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// The rule as stored and its first day, for `list --long`.
std::string RawRuleText(const ReminderRow& row, const ReminderRule& rule) {
  return OneLine(rule.rrule) + " from " + DayText(CalendarDay{row.year, row.month, row.day});
}

// The list's "What day?" and time, as the reminder list shows them: a rule
// in words, and no time of day for a whole-day reminder.
std::string ListLine(int32_t record, const ReminderRow& row, const ReminderRule& rule = {}) {
  return std::to_string(record) + '\t' + std::to_string(ReminderListIcon(row)) + '\t' +
         OneLine(row.Message()) + '\t' + OneLine(DescribeWhen(row, rule)) + '\t' +
         FormatReminderTime(row, rule);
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

std::string MomentText(const std::optional<SystemTime>& t) { return t ? FormatLocalTime(*t) : "-"; }

// The list line, then the identity and the record: made, changed,
// delivered and answered, each "YYYY-MM-DD HH:MM:SS" or "-".
// A reminder past the five kinds adds what it has of them: whole day,
// warnings ahead (minutes), repeat (minutes), skipped days, zone, and the
// last warning delivered.
std::string LongLine(int32_t record, const ReminderRecord& rec) {
  std::string line = ListLine(record, rec.row, rec.rule) + '\t' +
                     (rec.uid.empty() ? "-" : OneLine(rec.uid)) + "\tmade " + MomentText(rec.made) +
                     "\tchanged " + MomentText(rec.changed) + "\tdelivered " +
                     MomentText(rec.delivered) + "\tanswered " + MomentText(rec.answered);
  const ReminderRule& rule = rec.rule;
  if (rule.Empty()) return line;
  if (rec.row.frequency == ByRule) line += "\trule " + RawRuleText(rec.row, rule);
  if (rule.all_day) line += "\tall-day";
  if (!rule.warnings.empty()) line += "\tbefore " + WarningsText(rule.warnings);
  if (rule.repeat_minutes != 0) line += "\trepeat " + std::to_string(rule.repeat_minutes);
  if (!rule.except.empty()) line += "\texcept " + ExceptText(rule.except);
  if (!rule.zone.empty()) line += "\tzone " + OneLine(rule.zone);
  return line + "\twarned " + MomentText(rec.warned);
}

int List(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
         FileSystem* fs) {
  const std::string& path = args[1];
  bool long_form = false;
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] != "--long" || long_form) {
      return Usage(
          err, "list: " + Quoted(args[i]) + " is not understood; list takes the table and --long");
    }
    long_form = true;
  }
  TableFile table(path, fs);
  if (const int status = OpenReminders(&table, path, err)) return status;
  if (table.Query("", QueryNew) < 0) {
    err << "mindwick-table: " << path << ": " << FailureText(table) << '\n';
    return 1;
  }
  const int size = table.RowSize();
  int32_t record = -1;
  for (const uint8_t* data = table.First(&record); data != nullptr; data = table.Next(&record)) {
    const ReminderRecord rec = DecodeRecord(data, size);
    out << (long_form ? LongLine(record, rec) : ListLine(record, rec.row, rec.rule)) << '\n';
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
  // Whole-day reminders come at the start-of-day time of the program's
  // settings beside the table, as they do in the program.
  {
    const std::string dir = std::filesystem::path(args[1]).parent_path().string();
    Settings settings;
    LoadSettings((dir.empty() ? std::string(".") : dir) + "/mindwick.ini", &settings);
    options.all_day_minutes = settings.AllDayMinutes.load();
  }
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

constexpr const char* kKinds[] = {"--date",      "--day-of-month",  "--weekday",
                                  "--every-day", "--every-weekday", "--rule"};

// add's options as given on the command line.
struct EntryOptions {
  std::map<std::string, std::string> values;
  std::string kind;                 // the kind's option, or "" when none was given
  std::vector<std::string> before;  // each --before, in order
};

// Reads add's options from args[first] on; 0 or the usage status.
int ParseEntryOptions(const std::vector<std::string>& args, size_t first,
                      const std::string& command, EntryOptions* out, std::ostream& err) {
  for (size_t i = first; i < args.size(); ++i) {
    const std::string& word = args[i];
    bool is_kind = false;
    for (const char* k : kKinds) is_kind = is_kind || word == k;
    const bool is_flag = word == "--every-day" || word == "--every-weekday" || word == "--all-day";
    if (word == "--before") {
      // The one option that may be given more than once.
      if (i + 1 >= args.size()) return Usage(err, command + ": --before needs a value");
      out->before.push_back(args[++i]);
      continue;
    }
    if (!is_kind && word != "--message" && word != "--time" && word != "--start" &&
        word != "--all-day" && word != "--repeat") {
      return Usage(err, command + ": " + Quoted(word) + " is not an option of " + command);
    }
    if (out->values.count(word) != 0) return Usage(err, command + ": " + word + " is given twice");
    if (is_kind && !out->kind.empty()) {
      return Usage(err,
                   command + ": " + out->kind + " and " + word + ": give one kind of reminder");
    }
    if (is_flag) {
      out->values[word] = "";
    } else {
      if (i + 1 >= args.size()) return Usage(err, command + ": " + word + " needs a value");
      out->values[word] = args[++i];
    }
    if (is_kind) out->kind = word;
  }
  return 0;
}

// The option that gives a kind.
std::string KindOption(int kind) {
  return kind >= SpecificDate && kind <= ByRule ? kKinds[kind - 1] : "--date";
}

// The entry a stored reminder was made from, as the edit form reads it.
ReminderEntry EntryOf(const ReminderRow& row) {
  ReminderEntry entry;
  entry.message = row.Message();
  entry.kind = row.frequency;
  // A rule's first day is checked as a date is.
  if (row.frequency == SpecificDate || row.frequency == ByRule) {
    entry.date = CalendarDate{row.year, row.month, row.day};
  }
  if (row.frequency == DayOfMonth) entry.day_of_month = std::to_string(row.day_number);
  if (row.frequency == DayOfWeek) WeekdayAbbrev(row.day_number, &entry.weekday);
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d", row.hour, row.minute);
  entry.time = time;
  return entry;
}

// The form's text, the option, its value and what is wrong; kExitFailed.
int Invalid(const std::string& option, const std::string& value, const std::string& rule,
            std::ostream& err) {
  err << InvalidEntryLine(option, value, rule) << '\n';
  return kExitFailed;
}

// The rule options over the stored rule: --rule, --all-day, --before (all
// given replace the stored ones; "none" clears them) and --repeat ("none"
// clears it). 0, or kExitFailed with the reason on err.
int RuleFromOptions(const EntryOptions& given, ReminderRule* rule, std::ostream& err) {
  const auto& values = given.values;
  if (const auto r = values.find("--rule"); r != values.end()) {
    const std::string problem = RuleProblem(r->second);
    if (!problem.empty()) return Invalid("--rule", r->second, problem, err);
    rule->rrule = r->second;
  } else if (!given.kind.empty()) {
    rule->rrule.clear();  // another kind: the row's own
  }
  // A time of day given alone makes a whole-day reminder one of that time
  // again, as unticking "All day" in the form does.
  if (values.count("--all-day") != 0) {
    rule->all_day = true;
  } else if (values.count("--time") != 0) {
    rule->all_day = false;
  }
  if (!given.before.empty()) {
    std::vector<int> minutes;
    for (const std::string& b : given.before) {
      if (b == "none" && given.before.size() == 1) break;
      const std::optional<int> m = ParseDurationMinutes(b);
      if (!m)
        return Invalid("--before", b, "wants a duration such as 15m, 2h or 1d, up to 28d", err);
      minutes.push_back(*m);
    }
    std::sort(minutes.begin(), minutes.end());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
    if (minutes.size() > static_cast<size_t>(kMaxWarnings)) {
      return Invalid("--before", given.before.back(),
                     "at most " + std::to_string(kMaxWarnings) + " warnings ahead", err);
    }
    rule->warnings = minutes;
  }
  if (const auto r = values.find("--repeat"); r != values.end()) {
    if (r->second == "none") {
      rule->repeat_minutes = 0;
    } else {
      const std::optional<int> m = ParseDurationMinutes(r->second);
      if (!m || *m > kMaxRepeatMinutes) {
        return Invalid("--repeat", r->second, "wants a duration such as 5m or 1h, up to 24h", err);
      }
      rule->repeat_minutes = *m;
    }
  }
  return 0;
}

// The given options over the entry, then the row built from it; 0, or
// kExitFailed with the form's text and the rule broken on err. A rule
// row is checked as a dated row of its first day, then given its kind.
int BuildFromOptions(const EntryOptions& given, ReminderEntry entry, ReminderRow* row,
                     std::ostream& err) {
  std::map<std::string, std::string> options = given.values;
  if (options.count("--message") != 0) entry.message = options["--message"];
  if (options.count("--time") != 0) entry.time = options["--time"];
  std::string date_rule;
  const std::string& kind = given.kind;
  if (!kind.empty()) {
    const std::string& value = options[kind];
    entry.date.reset();
    entry.day_of_month.clear();
    entry.weekday.clear();
    if (kind == "--date") {
      entry.kind = SpecificDate;
      CalendarDate date;
      date_rule = ReadDateText(value, &date);
      if (date_rule.empty()) entry.date = date;
    } else if (kind == "--rule") {
      entry.kind = ByRule;
    } else if (kind == "--day-of-month") {
      entry.kind = DayOfMonth;
      entry.day_of_month = value;
    } else if (kind == "--weekday") {
      entry.kind = DayOfWeek;
      entry.weekday = value;
    } else {
      entry.kind = kind == "--every-day" ? EveryDay : EveryWeekday;
    }
  }
  std::string start_option = "--date";
  if (options.count("--start") != 0) {
    if (entry.kind != ByRule) return Usage(err, "--start is the first day of a --rule");
    start_option = "--start";
    CalendarDate date;
    date_rule = ReadDateText(options["--start"], &date);
    entry.date.reset();
    if (date_rule.empty()) entry.date = date;
  }
  const bool by_rule = entry.kind == ByRule;
  if (by_rule && !entry.date && options.count("--start") == 0) {
    return Usage(err, "--rule needs --start YYYY-MM-DD");
  }
  // A whole day has no time of day of its own.
  if (options.count("--all-day") != 0 && options.count("--time") == 0) entry.time = "00:00";
  const BuiltReminder built = BuildReminderRow(entry);
  if (!built.Valid()) {
    const EntryProblem& problem = *built.problem;
    const std::string kind_option = by_rule        ? start_option
                                    : kind.empty() ? KindOption(entry.kind)
                                                   : kind;
    const std::string option = OptionOf(problem.field, kind_option);
    const std::string& rule =
        problem.field == EntryField::kDate && !date_rule.empty() ? date_rule : problem.rule;
    const auto value = options.find(option);
    err << InvalidEntryLine(option, value != options.end() ? value->second : "", rule) << '\n';
    return kExitFailed;
  }
  if (built.message_cut) {
    err << "mindwick-table: --message is longer than " << kMaxMessageChars
        << " bytes; stored its first " << built.row.Message().size()
        << " bytes, cut at a character boundary\n";
  }
  *row = built.row;
  return 0;
}

int Add(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        FileSystem* fs) {
  EntryOptions given;
  if (const int status = ParseEntryOptions(args, 2, "add", &given, err)) return status;
  if (given.values.count("--message") == 0) return Usage(err, "add: --message is missing");
  if (given.values.count("--time") == 0 && given.values.count("--all-day") == 0) {
    return Usage(err, "add: --time is missing");
  }
  if (given.kind.empty()) {
    return Usage(err,
                 "add: the kind is missing (--date, --day-of-month, --weekday, --every-day, "
                 "--every-weekday or --rule)");
  }
  ReminderRule rule;
  if (const int status = RuleFromOptions(given, &rule, err)) return status;
  ReminderRow row;
  if (const int status = BuildFromOptions(given, ReminderEntry{}, &row, err)) return status;
  TableFile table(args[1], fs);
  if (const int status = OpenReminders(&table, args[1], err)) return status;
  if (!rule.Empty() && !IsRecordTable(table)) {
    err << "mindwick-table: " << args[1] << ": keeps its old form, which holds no rules\n";
    return 1;
  }
  if (AddReminder(&table, row, SystemClock().Now(), "", rule) != 0) {
    err << "mindwick-table: " << args[1] << ": " << FailureText(table) << '\n';
    return 1;
  }
  out << ListLine(table.RecordCount() - 1, row, rule) << '\n';
  return 0;
}

// The live record a command line names: a reminder's identity, or else a
// record number. -1 with the reason on err when none is found.
int32_t FindReminder(TableFile* table, const std::string& path, const std::string& word,
                     std::ostream& err) {
  bool failed = false;
  const int32_t by_uid = FindByUid(table, word, &failed);
  if (failed) {
    err << "mindwick-table: " << path << ": " << FailureText(*table) << '\n';
    return -1;
  }
  if (by_uid >= 0) return by_uid;
  const bool digits = !word.empty() && word.size() <= 9 &&
                      word.find_first_not_of("0123456789") == std::string::npos;
  ReminderRecord rec;
  if (digits) {
    const int32_t record = std::stoi(word);
    if (ReadRecord(table, record, &rec)) return record;
  }
  err << "mindwick-table: " << path << ": no reminder " << Quoted(word)
      << " (give its identity or its record number, as list --long shows them)\n";
  return -1;
}

int Edit(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
         FileSystem* fs) {
  if (args.size() < 3)
    return Usage(err, "edit: the reminder's identity or record number is missing");
  EntryOptions given;
  if (const int status = ParseEntryOptions(args, 3, "edit", &given, err)) return status;
  TableFile table(args[1], fs);
  if (const int status = OpenReminders(&table, args[1], err)) return status;
  const int32_t record = FindReminder(&table, args[1], args[2], err);
  if (record < 0) return kExitFailed;
  ReminderRecord rec;
  if (!ReadRecord(&table, record, &rec)) {
    err << "mindwick-table: " << args[1] << ": " << FailureText(table) << '\n';
    return 1;
  }
  ReminderRule rule = rec.rule;
  if (const int status = RuleFromOptions(given, &rule, err)) return status;
  ReminderRow row;
  if (const int status = BuildFromOptions(given, EntryOf(rec.row), &row, err)) return status;
  if (!rule.Empty() && !IsRecordTable(table)) {
    err << "mindwick-table: " << args[1] << ": keeps its old form, which holds no rules\n";
    return 1;
  }
  if (EditReminder(&table, record, row, SystemClock().Now(), rule) != 0) {
    err << "mindwick-table: " << args[1] << ": " << FailureText(table) << '\n';
    return 1;
  }
  ReadRecord(&table, record, &rec);
  out << ListLine(record, rec.row, rec.rule) << '\n';
  return 0;
}

int Delete(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           FileSystem* fs) {
  if (args.size() < 3) {
    return Usage(err, "delete: the reminders' identities or record numbers are missing");
  }
  TableFile table(args[1], fs);
  if (const int status = OpenReminders(&table, args[1], err)) return status;
  // Every reminder is found before any goes, so a wrong word deletes nothing.
  std::vector<int32_t> records;
  for (size_t i = 2; i < args.size(); ++i) {
    const int32_t record = FindReminder(&table, args[1], args[i], err);
    if (record < 0) return kExitFailed;
    if (std::find(records.begin(), records.end(), record) == records.end()) {
      records.push_back(record);
    }
  }
  for (const int32_t record : records) {
    ReminderRecord rec;
    const bool read = ReadRecord(&table, record, &rec);
    if (table.Delete(record) != 0) {
      err << "mindwick-table: " << args[1] << ": " << FailureText(table) << '\n';
      return 1;
    }
    if (read) out << "deleted\t" << ListLine(record, rec.row, rec.rule) << '\n';
  }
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
  return word == "list" || word == "scan" || word == "add" || word == "edit" || word == "delete";
}

int RunReminderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       FileSystem* fs) {
  if (args.size() < 2 || !IsReminderCommand(args[0])) {
    return Usage(err, "a reminder command and its table file are needed");
  }
  if (args[0] == "list") return List(args, out, err, fs);
  if (args[0] == "scan") return Scan(args, out, err, fs);
  if (args[0] == "edit") return Edit(args, out, err, fs);
  if (args[0] == "delete") return Delete(args, out, err, fs);
  return Add(args, out, err, fs);
}

std::optional<SystemTime> ParseLocalTime(const std::string& text) {
  // Minutes only, as the options are documented.
  if (text.size() > 16) return std::nullopt;
  return ParseLocalTimeText(text);
}

}  // namespace mindwick
