/*
 * Flushes, then syncs; a failed flush returns false without syncing.
 */
#include "table/durable_change.h"

namespace mindwick {

bool EndChange(File& file) { return file.Flush() && file.SyncData(); }

bool EndNewFile(File& file) { return file.Flush() && file.Sync(); }

}  // namespace mindwick
