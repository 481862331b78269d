// Power loss during compaction. An in-memory file system keeps, beside what a
// running process sees, what would survive a power cut: file contents as of
// their last fsync, and the directory as of its last fsync plus any prefix of
// the renames, creations and deletions made since (a journal replays them in
// order, or not at all). Compress is cut before each of its calls in turn;
// for every state the disk could come back in, recovery and Open must give
// the complete old table or the complete compacted one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "table/compaction_paths.h"
#include "table/table_file.h"
#include "tests/compress_tables.h"
#include "tests/support/mem_file_system.h"

namespace mindwick {
namespace {

using testing::Bytes;
using testing::CompactedImage;
using testing::MemFileSystem;
using testing::TestImage;

class PowerLossFileSystem : public FileSystem {
 public:
  struct Inode {
    Bytes current;
    Bytes durable;
  };
  using Names = std::map<std::string, std::shared_ptr<Inode>>;

  // A file that exists and is on stable storage, name and contents.
  void AddDurable(const std::string& path, const Bytes& bytes) {
    auto inode = std::make_shared<Inode>(Inode{bytes, bytes});
    names_[path] = inode;
    durable_names_[path] = inode;
  }
  // Every call from the n-th on (counted from 1) fails: the power is gone.
  void CutBefore(int n) { cut_at_ = n; }
  bool Cut() const { return cut_; }

  // Every directory the disk could come back with: the durable one with each
  // prefix of the pending namespace changes, each file at its synced bytes.
  std::vector<std::map<std::string, Bytes>> Survivors() const {
    std::vector<std::map<std::string, Bytes>> out;
    for (size_t k = 0; k <= pending_.size(); ++k) {
      Names names = durable_names_;
      for (size_t i = 0; i < k; ++i) pending_[i](names);
      std::map<std::string, Bytes> files;
      for (const auto& [name, inode] : names) files[name] = inode->durable;
      out.push_back(files);
    }
    return out;
  }

  std::unique_ptr<File> OpenExisting(const std::string& path) override {
    if (Step()) return nullptr;
    auto it = names_.find(path);
    return it == names_.end() ? nullptr : std::make_unique<MemFile>(it->second, this);
  }
  std::unique_ptr<File> CreateTruncate(const std::string& path) override {
    if (Step()) return nullptr;
    auto inode = std::make_shared<Inode>();
    Change([path, inode](Names& n) { n[path] = inode; });
    return std::make_unique<MemFile>(inode, this);
  }
  std::unique_ptr<File> CreateExclusive(const std::string& path, bool* existed) override {
    if (existed) *existed = names_.count(path) != 0;
    if (names_.count(path)) return nullptr;
    return CreateTruncate(path);
  }
  bool Exists(const std::string& path) override { return !Step() && names_.count(path) != 0; }
  bool FileSize(const std::string& path, int64_t* size) override {
    if (Step() || !names_.count(path)) return false;
    *size = static_cast<int64_t>(names_[path]->current.size());
    return true;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    if (Step() || !names_.count(from)) return false;
    Change([from, to](Names& n) {
      auto it = n.find(from);
      if (it == n.end()) return;
      auto inode = it->second;
      n.erase(it);
      n[to] = inode;
    });
    return true;
  }
  RemoveResult Remove(const std::string& path) override {
    if (Step()) return RemoveResult::kFailed;
    if (!names_.count(path)) return RemoveResult::kMissing;
    Change([path](Names& n) { n.erase(path); });
    return RemoveResult::kRemoved;
  }
  bool SyncDirOf(const std::string&) override {
    if (Step()) return false;
    durable_names_ = names_;
    pending_.clear();
    return true;
  }

 private:
  class MemFile : public File {
   public:
    MemFile(std::shared_ptr<Inode> inode, PowerLossFileSystem* fs)
        : inode_(std::move(inode)), fs_(fs) {}
    bool ReadAt(int64_t offset, void* buf, size_t n, size_t* got) override {
      *got = 0;
      if (fs_->Step() || offset < 0) return false;
      const Bytes& b = inode_->current;
      const auto at = static_cast<size_t>(offset);
      if (at < b.size()) *got = std::min(n, b.size() - at);
      std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(std::min(at, b.size())), *got,
                  static_cast<uint8_t*>(buf));
      return true;
    }
    bool WriteAt(int64_t offset, const void* buf, size_t n) override {
      if (fs_->Step() || offset < 0) return false;
      Bytes& b = inode_->current;
      const auto at = static_cast<size_t>(offset);
      if (b.size() < at + n) b.resize(at + n);
      std::copy_n(static_cast<const uint8_t*>(buf), n, b.begin() + static_cast<std::ptrdiff_t>(at));
      return true;
    }
    bool Flush() override { return !fs_->Step(); }
    bool Sync() override {
      if (fs_->Step()) return false;
      inode_->durable = inode_->current;
      return true;
    }
    bool Size(int64_t* size) override {
      if (fs_->Step()) return false;
      *size = static_cast<int64_t>(inode_->current.size());
      return true;
    }

   private:
    std::shared_ptr<Inode> inode_;
    PowerLossFileSystem* fs_;
  };

  // True when the call must fail because the power is cut.
  bool Step() {
    if (!cut_ && cut_at_ > 0 && ++count_ >= cut_at_) cut_ = true;
    return cut_;
  }
  void Change(std::function<void(Names&)> change) {
    change(names_);
    pending_.push_back(std::move(change));
  }

  Names names_;
  Names durable_names_;
  std::vector<std::function<void(Names&)>> pending_;
  int count_ = 0;
  int cut_at_ = 0;
  bool cut_ = false;
};

TEST(PowerLossTest, CompressLeavesTheOldOrTheCompactedTableInEveryDiskState) {
  const std::string path = "/d/mindwick.db";
  const std::vector<uint8_t> flags = {0, 1, 1, 0, 0, 1, 0};
  const Bytes old_image = TestImage(flags);
  const Bytes new_image = CompactedImage(flags);
  int states = 0;
  bool completed = false;
  for (int cut = 1; !completed && cut < 1000; ++cut) {
    PowerLossFileSystem fs;
    fs.AddDurable(path, old_image);
    fs.AddDurable(CompactionPathsFor(path).backup, TestImage({0, 0}));  // an old run's leftovers
    fs.AddDurable("/d/mindwick.bak", TestImage({0, 0}));                // the user's own copy
    TableFile t(path, &fs);
    ASSERT_EQ(t.LastError(), 0);
    fs.CutBefore(cut);
    const int result = t.Compress();
    completed = !fs.Cut();
    if (completed) {
      EXPECT_EQ(result, 0);
    }

    for (const auto& files : fs.Survivors()) {
      SCOPED_TRACE(::testing::Message() << "power cut before call " << cut);
      ++states;
      MemFileSystem disk;
      for (const auto& [name, bytes] : files) disk.SetFile(name, bytes);
      EXPECT_GE(RecoverCompaction(path, &disk), 0);
      const Bytes table = disk.GetFile(path);
      EXPECT_TRUE(table == old_image || table == new_image);
      TableFile reopened(path, &disk);
      EXPECT_EQ(reopened.LastError(), 0);
      EXPECT_EQ(reopened.RecordCount() - reopened.DeletedCount(), 4);
    }
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_TRUE(completed);
  std::printf("disk states after a power cut tried: %d\n", states);
}

}  // namespace
}  // namespace mindwick
