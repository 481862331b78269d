#include "table/compaction_paths.h"

#include <filesystem>

namespace mindwick {

CompactionPaths CompactionPathsFor(const std::string& table_path) {
  std::filesystem::path p(table_path);
  CompactionPaths out;
  out.temp = std::filesystem::path(p).replace_extension(".new").string();
  out.backup = std::filesystem::path(p).replace_extension(".bak").string();
  return out;
}

}  // namespace mindwick
