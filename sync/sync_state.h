// SyncState: what the last synchronisation of a reminder table left agreed
// with its calendar server, kept in "<table>.sync" beside the table: the
// account it was made with, the calendar's address and sync token, and per
// item its path on the server, its ETag, its UID and the text it had when
// both sides last agreed (the reminder's canonical event text without its
// answer, and the answer's moment apart), so a local change is told from
// none and a dismissal alone never reads as an edit. The file is written
// only when the server and the table agree, whole or not at all (a new
// working file, synced, renamed over the old, the directory synced),
// readable by its owner alone, through the table engine's FileSystem so the
// tests can stop it at any step. Plain values and functions; one thread
// at a time per file.
#ifndef MINDWICK_SYNC_SYNC_STATE_H_
#define MINDWICK_SYNC_SYNC_STATE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "table/file_system.h"

namespace mindwick {

struct SyncItem {
  std::string path;  // the item's path on the server, percent-decoded
  std::string etag;
  std::string uid;
  std::string text;      // the reminder's canonical text when last agreed
  int64_t answered = 0;  // the answer's moment then (seconds since the epoch), 0: none
  // The server's event is outside what a reminder holds: it is never
  // rewritten or deleted from here.
  bool kept = false;
  std::string name;  // for the output lines
};

struct SyncState {
  std::string source;    // the address and calendar name asked for
  std::string calendar;  // the calendar's address
  std::string token;     // the sync token, empty: none yet
  std::vector<SyncItem> items;
};

// Files larger than this are refused unread.
inline constexpr int64_t kMaxSyncStateBytes = 64 * 1024 * 1024;

std::string SyncStatePath(const std::string& table_path);

// A missing file is an empty state; false with the reason when the file
// cannot be read or is damaged.
bool LoadSyncState(const std::string& path, SyncState* state, std::string* error,
                   FileSystem* fs = FileSystem::Default());
bool SaveSyncState(const std::string& path, const SyncState& state, std::string* error,
                   FileSystem* fs = FileSystem::Default());

}  // namespace mindwick

#endif  // MINDWICK_SYNC_SYNC_STATE_H_
