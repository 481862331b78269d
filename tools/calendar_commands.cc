/*
 * Turns the words of an export or import command into one call on the calendar code, then turns
 * its result into printed lines and an exit status. RunCalendarCommand checks the command word and
 * that a table path follows, so Export and Import read args[1] without a test of their own.
 * Calendar text and added reminders go to out, while skipped items and failures go to err, so
 * exported text can be piped.
 */
#include "tools/calendar_commands.h"

#include <ctime>

#include "calendar/calendar_export.h"
#include "calendar/calendar_import.h"
#include "platform/local_time.h"
#include "reminders/reminder_scan.h"
#include "table/error_text.h"
#include "table/table_file.h"
#include "tools/exit_status.h"

namespace mindwick {
namespace {

constexpr const char* kUsage =
    "usage: mindwick-table export FILE [--output OUT.ics]\n"
    "       mindwick-table import FILE IN.ics [--dry-run]\n";

int Usage(std::ostream& err, const std::string& what) { return UsageError(err, what, kUsage); }

// A table that opened but holds other rows has no failure of its own to describe, so that case is
// told apart before FailureText is asked.
int TableFailed(const TableFile& table, const std::string& path, std::ostream& err) {
  if (table.IsOpen() && !IsReminderTable(table)) {
    err << "mindwick-table: " << path << ": not a reminder table\n";
  } else {
    err << "mindwick-table: " << path << ": " << FailureText(table) << '\n';
  }
  return 1;
}

int Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           FileSystem* fs) {
  std::string output;
  if (args.size() == 4 && args[2] == "--output") {
    output = args[3];
  } else if (args.size() != 2) {
    return Usage(err, "export takes the table and, at most, --output OUT.ics");
  }
  TableFile table(args[1], fs);
  ExportResult result;
  if (!ExportTable(&table, SystemClock().Now(), std::time(nullptr), &result)) {
    return TableFailed(table, args[1], err);
  }
  // Printed before the output is written, so the skipped reminders are reported even when writing
  // fails.
  for (const std::string& line : result.skipped) err << "mindwick-table: skipped " << line << '\n';
  if (output.empty()) {
    out << result.text;
    // The flush pushes buffered text out now, so a full disk or a closed pipe gives status 1
    // instead of passing unnoticed.
    return out.flush() ? 0 : 1;
  }
  std::string why;
  if (!WriteCalendarFile(output, result.text, &why)) {
    err << "mindwick-table: " << output << ": " << why << '\n';
    return 1;
  }
  return 0;
}

int Import(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           FileSystem* fs) {
  // True only for exactly four words, so the next test refuses a wrong fourth word as well as a
  // wrong count.
  const bool dry_run = args.size() == 4 && args[3] == "--dry-run";
  if (args.size() != 3 && !dry_run) {
    return Usage(err, "import takes the table, the calendar file and, at most, --dry-run");
  }
  const ImportResult result = ImportCalendarFile(args[1], args[2], dry_run, fs);
  for (const ImportedEvent& event : result.added) out << AddedLine(event, dry_run) << '\n';
  for (const std::string& line : result.skipped) err << "skipped " << line << '\n';
  switch (result.outcome) {
    case ImportOutcome::kAllImported:
      return 0;
    case ImportOutcome::kSomeSkipped:
      return kExitSomeSkipped;
    case ImportOutcome::kNothingImported:
      return kExitNothingImported;
    case ImportOutcome::kUnreadable:
      err << "mindwick-table: " << result.error << "; nothing imported\n";
      return 1;
    case ImportOutcome::kTableFailed:
      err << "mindwick-table: " << result.error << '\n';
      return 1;
    case ImportOutcome::kCancelled:  // the tool gives no way to cancel
      return 1;
  }
  return 1;
}

}  // namespace

bool IsCalendarCommand(const std::string& word) { return word == "export" || word == "import"; }

int RunCalendarCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       FileSystem* fs) {
  if (args.size() < 2 || !IsCalendarCommand(args[0])) {
    return Usage(err, "a calendar command and its table file are needed");
  }
  if (args[0] == "export") return Export(args, out, err, fs);
  // The check above leaves import as the only other word.
  return Import(args, out, err, fs);
}

}  // namespace mindwick
