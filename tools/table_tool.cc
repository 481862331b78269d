/*
 * Picks a command by the first argument and runs it against one table file. ToolMain keeps a fixed
 * order for the commands on a table: take the lock, put back an interrupted compaction, then, for
 * reminder, calendar and sync commands, move an old table to the record form, and only then run
 * the command. The create, info and exec commands are carried out here, the others by their own
 * Run functions. The lock is a local of ToolMain, so it is held until the command has returned. A
 * command line that matches nothing ends in a usage error.
 */
#include "tools/table_tool.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "mindwick_version.h"

#include "reminders/last_pass.h"
#include "reminders/record_migration.h"
#include "reminders/reminder_record.h"
#include "table/error_text.h"
#include "table/table_file.h"
#include "tools/calendar_commands.h"
#include "tools/exec_statements.h"
#include "tools/exit_status.h"
#include "tools/field_format.h"
#include "tools/reminder_commands.h"
#include "tools/sync_commands.h"

namespace mindwick {

namespace {

constexpr const char* kUsage =
    "usage: mindwick-table create FILE   make a new, empty reminder table\n"
    "       mindwick-table info FILE     print the header fields and the columns\n"
    "       mindwick-table exec FILE     run statements from standard input, one per line\n"
    "       mindwick-table list FILE [--long]\n"
    "                                    print one line per live reminder, then per pending\n"
    "                                    snooze; --long adds each reminder's identity and\n"
    "                                    when it was made, changed, delivered and answered\n"
    "       mindwick-table scan FILE [--at \"YYYY-MM-DD HH:MM\"] [--since \"YYYY-MM-DD HH:MM\"]\n"
    "              [--dry-run]           one scheduler pass: ALARM LINE<TAB>MESSAGE per due\n"
    "                                    reminder; with --since also each reminder missed\n"
    "                                    since then, once, as \"Missed: <when it was due>\"\n"
    "       mindwick-table add FILE --message TEXT --time HH:MM (--date YYYY-MM-DD |\n"
    "              --day-of-month N | --weekday Mon..Sun | --every-day | --every-weekday)\n"
    "       mindwick-table edit FILE ID|RECNO [add's options]\n"
    "                                    change a reminder; what is not given is kept\n"
    "       mindwick-table delete FILE ID|RECNO...\n"
    "                                    delete reminders by identity or record number\n"
    "       mindwick-table export FILE [--output OUT.ics]\n"
    "                                    the live reminders as an iCalendar file\n"
    "       mindwick-table import FILE IN.ics [--dry-run]\n"
    "                                    append a calendar's events as reminders\n"
    "       mindwick-table sync FILE --url URL [--user NAME --password-file FILE]\n"
    "              [--calendar NAME] [--allow-http] [--timeout SECONDS]\n"
    "                                    one two-way sync with a CalDAV calendar\n"
    "       mindwick-table --help | --version\n";

// The rest of --help; a usage error prints only the lines above.
constexpr const char* kDetails =
    "\n"
    "Exit status: 0 done; 1 the table failed or the input is invalid (nothing\n"
    "written); 2 the table is in use: Mindwick is scanning it or its reminder\n"
    "list is open, try again; 3 import added some events and skipped others;\n"
    "4 import added nothing (every event skipped, or none in the file);\n"
    "5 sync stopped: the server is unreachable or refused (nothing lost, the\n"
    "changes wait); 6 sync done, some reminders kept as conflict copies;\n"
    "64 the command line is wrong.\n"
    "add cuts a message longer than 126 bytes at a character boundary and\n"
    "says so on standard error.\n"
    "exec prints one line per statement (a walk: one per row, then the count).\n"
    "A failed operation prints -1<TAB>CODE<TAB>MESSAGE. Statements:\n";

// What is wrong with a command line that no command takes.
std::string CommandLineProblem(const std::vector<std::string>& args) {
  // ToolMain asks for this only after no branch took the line, so create, info or exec here means
  // a wrong number of arguments, as in `info` alone or `info a b`. A reminder, calendar or sync
  // word gets here only without a table, since those branches take two or more arguments.
  if (args.empty()) return "no command given";
  const std::string& word = args[0];
  if (word == "create" || word == "info" || word == "exec") {
    return word + " takes exactly one argument, the table file";
  }
  if (IsReminderCommand(word) || IsCalendarCommand(word) || IsSyncCommand(word))
    return word + " needs the table file";
  return '"' + EscapeText(word.data(), word.size(), HighBytes::kKeep) + "\" is not a command";
}

void PrintHelp(std::ostream& out) {
  out << kUsage << kDetails;
  // The words come from Statements(), so the help follows that list without a change to kDetails.
  for (const Statement& s : Statements()) out << "  " << s.word << '\n';
  out << "Anything else prints ?<TAB> and the statement.\n";
}

// Gives two lower-case digits per byte with no separator, so the bytes 0x0a 0xff become "0aff".
// buf has room for the two digits and the closing NUL.
std::string Hex(const uint8_t* p, size_t n) {
  std::string out;
  char buf[3];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "%02x", p[i]);
    out += buf;
  }
  return out;
}

// A compaction cut short between its renames leaves no file under the table's
// name; it is put back before the tool looks for the table.
bool Recover(const std::string& path, std::ostream& err, FileSystem* fs) {
  // Zero and above both let the command go on; only a negative result stops it. ToolMain holds the
  // table's lock by now, which matters because putting a table back changes what lies under its
  // name.
  if (RecoverCompaction(path, fs) >= 0) return true;
  err << "mindwick-table: " << path
      << ": could not restore the table from an interrupted compaction\n";
  return false;
}

// A table of the old form is moved to the record form before a reminder or
// calendar command uses it. The program's last pass, from the mindwick.ini
// beside the table, tells what it had handled. A table that cannot be moved
// (read-only media) is used in its old form.
// `now` is the moment the command acts at: a scan's --at, so what an old
// row delivered is settled as of the moment the scan tests, not the clock.
void MoveToRecords(const std::string& path, const SystemTime& now, std::ostream& err,
                   FileSystem* fs) {
  // A bare file name has an empty parent path, and joining that with "/mindwick.ini" would point
  // at the root directory. With "." in its place `t.dat` leads to "./mindwick.ini", while
  // `/data/t.dat` leads to "/data/mindwick.ini".
  const std::string dir = std::filesystem::path(path).parent_path().string();
  const std::optional<SystemTime> settled =
      LoadLastPass((dir.empty() ? std::string(".") : dir) + "/mindwick.ini");
  std::string error;
  // A failure is only reported on err, not returned, so the exit status is left to the command
  // that follows.
  if (MigrateToRecords(path, now, settled, &error, fs) == Migration::kFailed) {
    err << "mindwick-table: " << path << ": keeps its old form: " << error << '\n';
  }
}

int OpenFailed(const TableFile& table, const std::string& path, std::ostream& err) {
  err << "mindwick-table: " << path << ": " << FailureText(table) << '\n';
  return 1;
}

int Create(const std::string& path, std::ostream& err, FileSystem* fs) {
  TableFile table(fs);
  if (table.Create(path, RecordColumns()) != 0) {
    err << "mindwick-table: " << path << ": " << FailureText(table) << '\n';
    return 1;
  }
  return 0;
}

int Info(const std::string& path, std::ostream& out, std::ostream& err, FileSystem* fs) {
  TableFile table(path, fs);
  if (!table.IsOpen()) return OpenFailed(table, path, err);
  const TableHeader& h = table.Header();
  // The data offset is worked out rather than read from a header field: the fixed header, then one
  // descriptor per column, then the records.
  out << "record count\t" << h.record_count << '\n'
      << "deleted count\t" << h.deleted_count << '\n'
      << "column count\t" << h.column_count << '\n'
      << "record size\t" << h.record_size << '\n'
      << "data offset\t" << kHeaderSize + kColumnDescSize * h.column_count << '\n'
      << "reserved 0-35\t" << Hex(h.reserved_front.data(), h.reserved_front.size()) << '\n'
      << "reserved 48-51\t" << Hex(h.reserved_back.data(), h.reserved_back.size()) << '\n';
  for (int i = 0; i < table.ColumnCount(); ++i) {
    const ColumnDesc& c = table.Column(i);
    // The length runs to the first NUL, so the name must hold one within its array.
    out << "column\t" << EscapeText(c.name.data(), std::char_traits<char>::length(c.name.data()))
        << '\t' << ColumnTypeName(c.type) << '\t' << c.width << '\t' << c.offset << '\n';
  }
  return 0;
}

int Exec(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err,
         FileSystem* fs) {
  TableFile table(path, fs);
  if (!table.IsOpen()) return OpenFailed(table, path, err);
  RunExec(table, in, out);
  // Status 0 means that the table opened and the statements were run; a failed operation shows
  // only in the output, as a -1 line.
  return 0;
}

}  // namespace

int ToolMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err, FileSystem* fs) {
  // Taken only as the sole argument: `--help list` falls through to the usage error.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    PrintHelp(out);
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out << "mindwick-table " << MINDWICK_VERSION << '\n';
    return 0;
  }
  // Every command that opens a table first takes its lock file, so the
  // table has one user at a time across Mindwick and this tool.
  FileLock lock;
  if (args.size() >= 2 && IsReminderCommand(args[0])) {
    if (!LockTableForTool(args[1], false, &lock, err, fs)) return kExitTableInUse;
    if (!Recover(args[1], err, fs)) return 1;
    std::optional<SystemTime> at;
    // Looks ahead for --at because the move to the record form needs that moment before
    // RunReminderCommand gets the line. The bound i + 1 keeps args[i + 1] in range, and the last
    // --at wins. If that one does not parse, `at` is empty and the clock is used.
    for (size_t i = 2; i + 1 < args.size(); ++i) {
      if (args[i] == "--at") at = ParseLocalTime(args[i + 1]);
    }
    MoveToRecords(args[1], at ? *at : SystemClock().Now(), err, fs);
    return RunReminderCommand(args, out, err, fs);
  }
  if (args.size() >= 2 && IsCalendarCommand(args[0])) {
    if (!LockTableForTool(args[1], false, &lock, err, fs)) return kExitTableInUse;
    if (!Recover(args[1], err, fs)) return 1;
    MoveToRecords(args[1], SystemClock().Now(), err, fs);
    return RunCalendarCommand(args, out, err, fs);
  }
  if (args.size() >= 2 && IsSyncCommand(args[0])) {
    if (!LockTableForTool(args[1], false, &lock, err, fs)) return kExitTableInUse;
    if (!Recover(args[1], err, fs)) return 1;
    MoveToRecords(args[1], SystemClock().Now(), err, fs);
    return RunSyncCommand(args, out, err, fs);
  }
  if (args.size() == 2 && (args[0] == "create" || args[0] == "info" || args[0] == "exec")) {
    // Only create passes true, as it is about to make the table; info or exec on a mistyped path
    // leaves no lock file behind.
    if (!LockTableForTool(args[1], args[0] == "create", &lock, err, fs)) return kExitTableInUse;
    // Create needs this too: after an interrupted compaction the name looks free while the old
    // table still waits to be put back. None of these three moves the table to the record form, so
    // info and exec work on it in the form it has.
    if (!Recover(args[1], err, fs)) return 1;
    if (args[0] == "create") return Create(args[1], err, fs);
    if (args[0] == "info") return Info(args[1], out, err, fs);
    if (args[0] == "exec") return Exec(args[1], in, out, err, fs);
  }
  return UsageError(err, CommandLineProblem(args), kUsage);
}

}  // namespace mindwick
