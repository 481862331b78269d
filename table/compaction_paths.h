// The names of the two files a compaction uses beside a table: the temporary
// file (extension ".new") and the backup (extension ".bak"), in the table's
// directory with its base name. Pure functions: safe on any thread.
#ifndef MINDWICK_TABLE_COMPACTION_PATHS_H_
#define MINDWICK_TABLE_COMPACTION_PATHS_H_

#include <string>

namespace mindwick {

struct CompactionPaths {
  std::string temp;    // receives the compacted table
  std::string backup;  // holds the old table between the two renames
};

// Only the last path component's extension is replaced: "/d.x/mindwick"
// gives "/d.x/mindwick.new", "/d/mindwick.db" gives "/d/mindwick.new".
CompactionPaths CompactionPathsFor(const std::string& table_path);

}  // namespace mindwick

#endif  // MINDWICK_TABLE_COMPACTION_PATHS_H_
