// The map of a table's records on its own, over a real file: it covers the
// counted records, maps again when the table grew (once per record count, so
// a file that cannot be mapped costs one try), and after the file was cut
// under it, Lost() says so and drops the map.
#include "table/record_map.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "tests/support/temp_dir.h"

namespace mindwick {
namespace {

constexpr int64_t kDataOffset = 52;
constexpr int64_t kRecordSize = 100;

// A real file that counts its Map calls, and can refuse them.
class CountingFile : public File {
 public:
  explicit CountingFile(std::unique_ptr<File> file) : file_(std::move(file)) {}
  bool ReadAt(int64_t o, void* b, size_t n, size_t* got) override {
    return file_->ReadAt(o, b, n, got);
  }
  bool WriteAt(int64_t o, const void* b, size_t n) override { return file_->WriteAt(o, b, n); }
  bool Flush() override { return file_->Flush(); }
  bool Sync() override { return file_->Sync(); }
  bool Size(int64_t* size) override { return file_->Size(size); }
  std::unique_ptr<FileMap> Map(int64_t limit) override {
    ++maps;
    return refuse ? nullptr : file_->Map(limit);
  }
  int maps = 0;
  bool refuse = false;

 private:
  std::unique_ptr<File> file_;
};

class RecordMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.File("t.db");
    auto created = FileSystem::Default()->CreateTruncate(path_);
    ASSERT_NE(created, nullptr);
    file_ = std::make_unique<CountingFile>(std::move(created));
    AppendRecords(0, 10);
  }
  // Writes records [from, to): each one's bytes are its number.
  void AppendRecords(int from, int to) {
    std::vector<uint8_t> bytes(kRecordSize);
    for (int n = from; n < to; ++n) {
      std::memset(bytes.data(), n, bytes.size());
      ASSERT_TRUE(file_->WriteAt(kDataOffset + kRecordSize * n, bytes.data(), bytes.size()));
    }
    geometry_ = {kDataOffset, kRecordSize, to};
  }

  testing::TempDir dir_;
  std::string path_;
  std::unique_ptr<CountingFile> file_;
  RecordGeometry geometry_;
  RecordMap map_;
};

TEST_F(RecordMapTest, CoversTheCountedRecordsAndMapsAgainWhenTheTableGrew) {
  const uint8_t* base = map_.ForPass(file_.get(), geometry_, 10);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base[kRecordSize * 9], 9);
  EXPECT_EQ(map_.Mapped(10), nullptr);
  EXPECT_EQ(map_.Record(file_.get(), geometry_, 10), nullptr);  // not counted
  EXPECT_EQ(file_->maps, 1);

  AppendRecords(10, 12);
  const uint8_t* record = map_.Record(file_.get(), geometry_, 11);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record[0], 11);
  EXPECT_EQ(file_->maps, 2);
  EXPECT_NE(map_.Record(file_.get(), geometry_, 3), nullptr);
  EXPECT_EQ(file_->maps, 2);
  EXPECT_FALSE(map_.Lost());
}

TEST_F(RecordMapTest, AFileThatCannotBeMappedIsTriedOncePerRecordCount) {
  file_->refuse = true;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(map_.Records(file_.get(), geometry_, 5), nullptr);
  EXPECT_EQ(file_->maps, 1);
  AppendRecords(10, 11);
  EXPECT_EQ(map_.Records(file_.get(), geometry_, 11), nullptr);
  EXPECT_EQ(file_->maps, 2);
}

TEST_F(RecordMapTest, AFileCutUnderTheMapIsLostAndTheMapDropped) {
  const uint8_t* base = map_.Records(file_.get(), geometry_, 10);
  ASSERT_NE(base, nullptr);
  ASSERT_EQ(truncate(path_.c_str(), 0), 0);
  // The lost page reads as zeros instead of ending the process.
  EXPECT_EQ(static_cast<volatile const uint8_t*>(base)[kRecordSize * 9], 0);
  EXPECT_TRUE(map_.Lost());
  EXPECT_EQ(map_.Mapped(0), nullptr);
  EXPECT_FALSE(map_.Lost());
}

}  // namespace
}  // namespace mindwick
