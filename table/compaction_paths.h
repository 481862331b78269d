// The names of the files a compaction uses beside a table, in the table's
// directory: the temporary file that receives the compacted table and the
// backup that holds the old table between the two renames. Both are hidden
// and carry the table's whole name ("mindwick.db" gives
// ".mindwick.db.compact-new" and ".mindwick.db.compact-old"), names no user
// gives a file of their own, so a compaction may delete them.
//
// Earlier versions used "<stem>.new" and "<stem>.bak" ("mindwick.new",
// "mindwick.bak"), which are also what a user calls a copy. Those names are
// kept here only for the recovery of a compaction such a version left
// unfinished; nothing deletes or overwrites them. Pure functions: safe on any
// thread. Every caller that needs one of these names takes it from here.
#ifndef MINDWICK_TABLE_COMPACTION_PATHS_H_
#define MINDWICK_TABLE_COMPACTION_PATHS_H_

#include <string>

namespace mindwick {

struct CompactionPaths {
  std::string temp;    // receives the compacted table
  std::string backup;  // holds the old table between the two renames
  // An earlier version's names for the same two files.
  std::string old_temp;
  std::string old_backup;
};

// For the table file itself (a symlink's target, not the link: see
// FileSystem::FinalPath). Only the last path component is used: "/d.x/t"
// gives "/d.x/.t.compact-new" and the old names "/d.x/t.new", "/d.x/t.bak".
CompactionPaths CompactionPathsFor(const std::string& table_path);

}  // namespace mindwick

#endif  // MINDWICK_TABLE_COMPACTION_PATHS_H_
