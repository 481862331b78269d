// When a change to a table reaches the disk: the one place that decides it.
//
// An operation that changes a table (Append, Write/Update, Delete, a set
// statement) hands its bytes to the operating system with pwrite as it goes
// and ends with one EndChange, which returns when they are on stable storage
// (fdatasync: the data and the file's size, not its times). So a call that
// returned 0 survives a power cut, and an operation that touches many records
// waits for the disk once, not once per record. A failed EndChange fails the
// operation: its bytes may be lost with the power.
//
// A file that gets a name of its own (Create's new table, compaction's copy)
// is made durable whole with EndNewFile (fsync) before its name is given out,
// and its directory is synced after. Both are plain calls on a File, which
// belongs to one thread at a time.
#ifndef MINDWICK_TABLE_DURABLE_CHANGE_H_
#define MINDWICK_TABLE_DURABLE_CHANGE_H_

#include "table/file_system.h"

namespace mindwick {

// The end of an operation that changed an existing table file: its data on
// the disk. False (errno set) when the disk did not take it.
[[nodiscard]] bool EndChange(File& file);

// A freshly written file, before it is renamed into place or used: data and
// metadata on the disk.
[[nodiscard]] bool EndNewFile(File& file);

}  // namespace mindwick

#endif  // MINDWICK_TABLE_DURABLE_CHANGE_H_
