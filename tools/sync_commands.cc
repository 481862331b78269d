/*
 * Turns the words of a `sync` command line into SyncOptions, opens the table, hands both to
 * SyncTable and maps the result to an exit status. Sync works in a fixed order: options, address,
 * password file, Qt application object, table, synchronisation; a step that fails ends the command
 * with a message on err. RunSyncCommand makes sure a table path is present before Sync reads
 * args[1].
 */
#include "tools/sync_commands.h"

#include <QCoreApplication>

#include <memory>

#include "reminders/reminder_record.h"
#include "sync/calendar_sync.h"
#include "sync/password_store.h"
#include "sync/sync_state.h"
#include "table/error_text.h"
#include "table/table_file.h"
#include "tools/exit_status.h"
#include "tools/reminder_commands.h"

namespace mindwick {
namespace {

constexpr const char* kUsage =
    "usage: mindwick-table sync FILE --url URL [--user NAME --password-file FILE]\n"
    "              [--calendar NAME] [--allow-http] [--timeout SECONDS]\n";

int Usage(std::ostream& err, const std::string& what) { return UsageError(err, what, kUsage); }

int Sync(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
         FileSystem* fs) {
  SyncOptions options;
  std::string url, password_file;
  int timeout = 30;
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--allow-http") {
      options.account.allow_http = true;
      continue;
    }
    if (word != "--url" && word != "--user" && word != "--password-file" && word != "--calendar" &&
        word != "--timeout") {
      return Usage(err, "sync: \"" + word + "\" is not an option of sync");
    }
    if (i + 1 >= args.size()) return Usage(err, "sync: " + word + " needs a value");
    // Taking the value moves i past it, so a value is never read as an option: `--user --url`
    // makes "--url" the user name. An option given twice keeps its last value.
    const std::string& value = args[++i];
    if (word == "--url") url = value;
    if (word == "--user") options.account.user = QString::fromStdString(value);
    if (word == "--password-file") password_file = value;
    if (word == "--calendar") options.calendar_name = QString::fromStdString(value);
    if (word == "--timeout") {
      // Only digits, and at most four of them, reach std::stoi, so it cannot throw; anything else
      // becomes 0 and fails the range test. "0030" gives 30, "3601" is parsed and then refused,
      // "10000" is refused for its length.
      timeout = value.find_first_not_of("0123456789") == std::string::npos && !value.empty() &&
                        value.size() < 5
                    ? std::stoi(value)
                    : 0;
      if (timeout < 1 || timeout > 3600) {
        return Usage(err, "sync: --timeout wants whole seconds from 1 to 3600");
      }
    }
  }
  if (url.empty()) return Usage(err, "sync: --url is missing");
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  if (!parsed.isValid() || (parsed.scheme() != "http" && parsed.scheme() != "https") ||
      parsed.host().isEmpty()) {
    return Usage(err, "sync: --url \"" + url + "\" is no http or https address");
  }
  if (!password_file.empty() && options.account.user.isEmpty()) {
    return Usage(err, "sync: --password-file needs --user");
  }
  options.account.url = parsed;
  options.account.timeout_ms = timeout * 1000;
  if (!password_file.empty()) {
    std::string password, why;
    if (!ReadPasswordFile(password_file, &password, &why)) {
      err << "mindwick-table: " << password_file << ": " << why << '\n';
      return kExitFailed;
    }
    options.account.password = QString::fromStdString(password);
  }

  // Qt's network code wants its application object.
  std::unique_ptr<QCoreApplication> app;
  // QCoreApplication goes on using argc and argv for as long as it lives, so they are static and
  // outlast `app`. An instance that already exists is used as it is, since Qt allows only one.
  static int argc = 1;
  static char name[] = "mindwick-table";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) app = std::make_unique<QCoreApplication>(argc, argv);

  TableFile table(args[1], fs);
  // A table of the old form can still arrive here, because ToolMain goes on after a failed move to
  // the record form.
  if (!table.IsOpen() || !IsRecordTable(table)) {
    err << "mindwick-table: " << args[1] << ": "
        << (table.IsOpen() ? std::string("not a reminder table of the record form")
                           : FailureText(table))
        << '\n';
    return kExitFailed;
  }
  SystemClock clock;
  const SyncResult result = SyncTable(&table, SyncStatePath(args[1]), options, &clock, fs);
  // Printed before the status is looked at, so a sync that stopped still shows the lines it
  // gathered.
  for (const std::string& line : result.lines) out << line << '\n';
  if (result.status == SyncStatus::kFailed) {
    err << "mindwick-table: sync stopped: " << result.error
        << "; the changes wait for the next sync\n";
    return result.table_failed ? kExitFailed : kExitSyncRefused;
  }
  return result.status == SyncStatus::kConflicts ? kExitSyncConflicts : 0;
}

}  // namespace

bool IsSyncCommand(const std::string& word) { return word == "sync"; }

int RunSyncCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   FileSystem* fs) {
  if (args.size() < 2 || !IsSyncCommand(args[0])) return Usage(err, "sync needs the table file");
  return Sync(args, out, err, fs);
}

}  // namespace mindwick
