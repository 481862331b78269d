/*
 * Derives four names beside a table from its path alone, without asking the disk whether anything
 * exists there.
 */
#include "table/compaction_paths.h"

#include <filesystem>

namespace mindwick {

CompactionPaths CompactionPathsFor(const std::string& table_path) {
  const std::filesystem::path p(table_path);
  const std::string name = p.filename().string();
  CompactionPaths out;
  out.temp = (p.parent_path() / ("." + name + ".compact-new")).string();
  out.backup = (p.parent_path() / ("." + name + ".compact-old")).string();
  // replace_extension edits its path in place, hence the fresh copies of p; only the last
  // extension goes, so "a.b.db" gives "a.b.new".
  out.old_temp = std::filesystem::path(p).replace_extension(".new").string();
  out.old_backup = std::filesystem::path(p).replace_extension(".bak").string();
  return out;
}

}  // namespace mindwick
