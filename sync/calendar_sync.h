// CalendarSync: one two-way synchronisation of a reminder table with a
// CalDAV calendar (RFC 4791). It finds the calendar (RFC 6764 discovery, or
// the address given when that is the calendar; a calendar of the name asked
// for is made when there is none), asks what changed since the stored sync
// token (RFC 6578 sync-collection; a listing of every ETag when the server
// lacks it or refuses the token), fetches the changed events in batches (a
// first sync asks for every event's data with the listing itself), takes
// them into the table (new ones appended together), and sends the
// table's changes with If-Match / If-None-Match so nothing on the server is
// overwritten blindly. Nothing is lost: both sides changed, the server's
// version wins in place and the local one stays as a conflict copy; deleted
// on one side and changed on the other, the change wins; an event the
// stored form cannot hold stays on the server untouched. The state file
// (sync_state.h) is written only once the server and the table agree, and
// every step can be repeated (events are matched by UID), so a sync stopped
// at any point ends equal at the next one with nothing lost or doubled.
//
// The sync takes the table through a SyncTableAccess only while it reads or
// writes it, never while it waits for the server, so the program's
// scheduler passes go on during a sync. Each time it takes the table again
// it checks that nobody changed it meanwhile; when somebody did, it stops
// (nothing is lost: the next sync starts afresh from both sides) and says
// to try again soon. It runs on one thread: the tool's main thread, or a
// worker thread of the program; it uses no global state and no user
// interface.
#ifndef MINDWICK_SYNC_CALENDAR_SYNC_H_
#define MINDWICK_SYNC_CALENDAR_SYNC_H_

#include <string>
#include <vector>

#include "platform/local_time.h"
#include "sync/dav_client.h"
#include "table/file_system.h"
#include "table/table_file.h"

namespace mindwick {

struct SyncOptions {
  DavAccount account;
  QString calendar_name;  // empty: "Mindwick"
};

enum class SyncStatus {
  kSynced,     // both sides agree
  kConflicts,  // they agree, and some local versions were kept as conflict copies
  kFailed,     // stopped: the server or the table failed; the changes wait
};

struct SyncResult {
  SyncStatus status = SyncStatus::kFailed;
  // One line per change: "up: added ...", "down: changed ...",
  // "conflict: ...", "kept on server: ...".
  std::vector<std::string> lines;
  int conflicts = 0;
  std::string error;          // kFailed: why
  bool table_failed = false;  // kFailed because of the table, not the server
  // kFailed because the table was in use, or changed while the sync waited
  // for the server: try again soon.
  bool table_busy = false;
  int requests = 0;  // requests sent to the server
};

// The prefix of a conflict copy's message.
inline constexpr const char* kConflictPrefix = "Conflict copy: ";

// Where the sync finds the reminder table.
class SyncTableAccess {
 public:
  virtual ~SyncTableAccess() = default;
  // The table, held until Release(); nullptr with the reason when it
  // cannot be had now (in use, or not to be opened).
  virtual TableFile* Take(std::string* why) = 0;
  virtual void Release() = 0;
};

SyncResult SyncTable(SyncTableAccess* access, const std::string& state_path,
                     const SyncOptions& options, Clock* clock,
                     FileSystem* fs = FileSystem::Default());
// The same for a table the caller holds already, for the whole sync (the
// table tool, under its lock file).
SyncResult SyncTable(TableFile* table, const std::string& state_path, const SyncOptions& options,
                     Clock* clock, FileSystem* fs = FileSystem::Default());

}  // namespace mindwick

#endif  // MINDWICK_SYNC_CALENDAR_SYNC_H_
