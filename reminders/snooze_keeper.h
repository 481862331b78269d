// SnoozeKeeper: takes the snoozes that fall due out of the snooze table
// (snooze_store.h) and decides how each comes back, with the catch-up's
// rule (catch_up.h, TestKeptMoment): a snooze due today comes back at once
// as an ordinary alarm marked "(snoozed) "; one that fell due on an earlier
// day (Mindwick was not running, or the machine slept) is missed and joins
// the missed reminders of the scheduler's next pass, so a start after a long
// absence shows them all in one summary with one sound.
//
// A due snooze leaves the table when its alarm is shown: at once for one due
// today, when the summary or popup opens for a missed one (until then it is
// only remembered as handed on, so an exit in between keeps it for the next
// start). A row whose delete fails is remembered (FiredRows): it does not
// fire again, the delete is tried again quietly by RetryDeletes, and
// Trouble() says what is wrong, as the reminder table's trouble does.
//
// The program's one owner of the snooze table: used on the UI thread only.
#ifndef MINDWICK_REMINDERS_SNOOZE_KEEPER_H_
#define MINDWICK_REMINDERS_SNOOZE_KEEPER_H_

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_time.h"
#include "reminders/fired_memory.h"
#include "reminders/reminder_scan.h"
#include "reminders/snooze_store.h"
#include "table/file_system.h"

namespace mindwick {

class SnoozeKeeper {
 public:
  explicit SnoozeKeeper(std::string path, FileSystem* fs = FileSystem::Default());

  struct Due {
    std::vector<Alarm> now;     // due today: show them now; their rows are gone
    std::vector<Alarm> missed;  // due on an earlier day: hand them to the catch-up
  };
  // The snoozes due at now that have neither fired nor been handed on yet.
  Due TakeDue(const SystemTime& now);
  // A missed snooze handed on earlier is on screen now: its row goes.
  void Shown(const Alarm& alarm);
  // Deletes again the rows that fired but could not be deleted.
  void RetryDeletes();
  bool HasFailedDeletes() const { return failed_.Size() != 0; }
  // The earliest due time of the snoozes still waiting.
  std::optional<SystemTime> NextDue();
  // "Mindwick cannot write mindwick-snooze.db: <why>", or "" when all is well.
  const std::string& Trouble() const { return trouble_; }
  const std::string& Path() const { return path_; }

 private:
  using Row = FiredRows<kSnoozeRowSize>::RowBytes;
  // Deletes the record when it still holds row; false when the delete failed.
  bool DeleteRow(TableFile* table, int32_t record, const Row& row);
  void CompactWhenEmpty(TableFile* table);
  void NoteTrouble(const TableFile& table, TableTrouble::Kind kind);

  std::string path_;
  FileSystem* fs_;
  FiredRows<kSnoozeRowSize> failed_;  // fired, delete failed
  std::map<int32_t, Row> handed_on_;  // missed, waiting to be shown
  std::string trouble_;
};

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_SNOOZE_KEEPER_H_
