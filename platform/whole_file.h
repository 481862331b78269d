// Replacing a small file (the settings, an exported calendar, the password
// file) as one step, so a reader finds the old file or the new one, never
// half of either, and a crash or a full disk leaves the old one in place.
//
// The text goes to a new working file beside the target, made by mkostemp
// under an unpredictable name with O_EXCL (nothing planted under a name is
// written through), readable by the owner alone while it is written; it is
// synced, renamed over the target, and the directory is synced. A symbolic
// link under the name stays a link: its target is replaced. A plain
// function on its own files: safe from any thread.
#ifndef MINDWICK_PLATFORM_WHOLE_FILE_H_
#define MINDWICK_PLATFORM_WHOLE_FILE_H_

#include <string>

namespace mindwick {

enum class FileMode {
  kKeep,       // the replaced file's permissions (a new file: owner alone)
  kOwnerOnly,  // 0600 whatever the replaced file had (it holds a secret)
};

// Replaces `path` (or a link's target) with `text`; the working file is
// WorkingNameFor(target, working_suffix). False with errno set when any step
// failed; the working file is gone then and the target is as it was.
bool ReplaceFileWhole(const std::string& path, const std::string& text, FileMode mode,
                      const std::string& working_suffix);

// The working file's pattern for a target: ".<name><suffix>XXXXXX" beside
// the target (after links are followed).
std::string WorkingNameFor(const std::string& final_path, const std::string& suffix);

}  // namespace mindwick

#endif  // MINDWICK_PLATFORM_WHOLE_FILE_H_
