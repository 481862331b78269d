// The engine's only door to the operating system's files. TableFile and the
// compaction/recovery code never call the C library or POSIX directly; they go
// through a FileSystem, so tests can count reads, fail a chosen write, or stop
// a process just before the n-th operation. The default instance is stateless
// and safe to share between threads; a File belongs to one thread at a time.
//
// A call that fails leaves errno at the operating system's reason, or at 0
// when the failure had none (a file that is not a regular file). errno is the
// calling thread's own, so the reason reaches the caller without shared state;
// TableFile keeps it as LastOsError. A short read is no failure and says
// nothing about errno.
#ifndef MINDWICK_TABLE_FILE_SYSTEM_H_
#define MINDWICK_TABLE_FILE_SYSTEM_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "table/file_map.h"

namespace mindwick {

class File {
 public:
  virtual ~File() = default;
  // Reads up to n bytes at offset; *got receives the count (short at EOF).
  // Returns false on an I/O error.
  virtual bool ReadAt(int64_t offset, void* buf, size_t n, size_t* got) = 0;
  // Writes all n bytes at offset or returns false.
  virtual bool WriteAt(int64_t offset, const void* buf, size_t n) = 0;
  // Hands written data to the operating system; the table flushes after
  // every write, so a crash of the program loses nothing it has written.
  virtual bool Flush() = 0;
  // Forces written data and the file's metadata to stable storage (fsync).
  virtual bool Sync() = 0;
  // Forces written data, and the metadata needed to read it back (the
  // size), to stable storage (fdatasync). What survives a power cut.
  virtual bool SyncData() { return Sync(); }
  // Asks the operating system to start writing [offset, offset + length) to
  // the disk now, without waiting, so that a long run of writes ending in
  // Sync keeps the disk busy while the rest is prepared. Only a hint: Sync
  // alone decides what is durable.
  virtual void StartWriteback(int64_t offset, int64_t length) {
    static_cast<void>(offset);
    static_cast<void>(length);
  }
  virtual bool Size(int64_t* size) = 0;
  // A read-only map (see file_map.h) of the file's first bytes: as many as
  // the file holds now, at most `limit`. nullptr when the file cannot be
  // mapped: callers then use ReadAt. Files that are not real files (the
  // tests' wrappers) map nothing.
  virtual std::unique_ptr<FileMap> Map(int64_t limit) {
    static_cast<void>(limit);
    return nullptr;
  }
  // Gives this file the owner, group and permission bits of `model`, so a
  // file that takes another's place (a compacted table) keeps who may read
  // it. False (errno set) when they cannot all be kept.
  virtual bool TakeAccessOf(File& model) {
    static_cast<void>(model);
    return true;
  }
};

// Result of Remove: kRemoved, kMissing (no such file: no failure for callers
// that only want it gone), kDenied (access refused), kFailed (any other error).
enum class RemoveResult { kRemoved, kMissing, kDenied, kFailed };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens an existing regular file for reading and writing; nullptr if it
  // does not exist or cannot be opened so.
  virtual std::unique_ptr<File> OpenExisting(const std::string& path) = 0;
  // Opens an existing regular file for reading only: for a table on a
  // read-only disk or without write permission. Writes to it fail.
  virtual std::unique_ptr<File> OpenReadOnly(const std::string& path) {
    static_cast<void>(path);
    return nullptr;
  }
  // Files are created readable and writable by their owner alone (0600):
  // they hold a person's reminders.
  // Creates the file, emptying it if it exists; nullptr on failure.
  virtual std::unique_ptr<File> CreateTruncate(const std::string& path) = 0;
  // Creates the file only if it does not exist; *existed tells why it failed.
  virtual std::unique_ptr<File> CreateExclusive(const std::string& path, bool* existed) = 0;
  virtual bool Exists(const std::string& path) = 0;
  virtual bool FileSize(const std::string& path, int64_t* size) = 0;
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual RemoveResult Remove(const std::string& path) = 0;
  // fsync of the directory that holds path, so renames in it are durable.
  virtual bool SyncDirOf(const std::string& path) = 0;
  // The file a path stands for: a symbolic link (or a chain of them)
  // followed to its last target, even one that does not exist now; any
  // other path as it is. A compaction replaces the target, not the link.
  virtual std::string FinalPath(const std::string& path) { return path; }

  // The real file system (POSIX open/pread/pwrite/fsync/rename/unlink).
  static FileSystem* Default();
};

}  // namespace mindwick

#endif  // MINDWICK_TABLE_FILE_SYSTEM_H_
