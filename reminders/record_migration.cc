#include "reminders/record_migration.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "reminders/catch_up.h"
#include "reminders/occurrence_delivery.h"
#include "reminders/reminder_record.h"
#include "table/compaction_paths.h"
#include "table/format.h"
#include "table/table_file.h"

namespace mindwick {
namespace {

std::string Reason(const std::string& what, int os_error) {
  return os_error != 0 ? what + ": " + std::strerror(os_error) : what;
}

// The file a symlinked table points to, so the link is kept; the path
// itself for a regular file (or when it cannot be resolved).
std::string TargetOf(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

}  // namespace

Migration MigrateToRecords(const std::string& table_path, const SystemTime& now,
                           const std::optional<SystemTime>& settled, std::string* error,
                           FileSystem* fs) {
  int32_t count = 0;
  int64_t data_offset = 0;
  {
    TableFile old(table_path, fs);
    if (old.IsOpen() && old.RowSize() == kRecordRowSize) return Migration::kNotNeeded;
    if (!old.IsOpen() || old.RowSize() != kReminderRowSize) return Migration::kNoTable;
    count = old.RecordCount();
    data_offset = kHeaderSize + int64_t{kColumnDescSize} * old.ColumnCount();
  }
  const std::string target = TargetOf(table_path);
  const std::string temp = CompactionPathsFor(target).temp;
  if (temp == target) {
    *error = "the table's name leaves no name for its new form";
    return Migration::kFailed;
  }

  // The old records, flag byte and row, read whole after checking the file holds them.
  constexpr size_t kOldRecord = kReminderRowSize + 1;
  std::vector<uint8_t> old_bytes(static_cast<size_t>(count) * kOldRecord);
  {
    std::unique_ptr<File> file = fs->OpenExisting(target);
    int64_t size = 0;
    size_t got = 0;
    if (!file || !file->Size(&size) ||
        size < data_offset + static_cast<int64_t>(old_bytes.size()) ||
        !file->ReadAt(data_offset, old_bytes.data(), old_bytes.size(), &got) ||
        got != old_bytes.size()) {
      *error = Reason("the table could not be read", errno);
      return Migration::kFailed;
    }
  }

  // A leftover of an earlier try is no table anyone needs.
  fs->Remove(temp);
  TableFile maker(fs);
  if (maker.Create(temp, RecordColumns()) != 0) {
    *error = Reason(std::string("the new form could not be made: ") + ErrorText(maker.LastError()),
                    maker.LastOsError());
    return Migration::kFailed;
  }
  auto fail = [&](const std::string& what, int os_error) {
    fs->Remove(temp);
    *error = Reason(what, os_error);
    return Migration::kFailed;
  };

  TableHeader header;
  {
    TableFile made(temp, fs);
    if (!made.IsOpen()) return fail("the new form could not be opened", made.LastOsError());
    header = made.Header();
  }
  // Without a last pass (the very first start) nothing of an earlier day
  // is missed, as before: the catch-up begins with today.
  SystemTime end_of_yesterday = now;
  end_of_yesterday.wHour = 0;
  end_of_yesterday.wMinute = 0;
  end_of_yesterday.wSecond = 0;
  end_of_yesterday = AddSeconds(end_of_yesterday, -1);
  constexpr size_t kNewRecord = kRecordRowSize + 1;
  const int64_t new_offset = kHeaderSize + int64_t{kColumnDescSize} * header.column_count;
  std::vector<uint8_t> out(static_cast<size_t>(count) * kNewRecord, 0);
  int32_t deleted = 0;
  for (int32_t n = 0; n < count; ++n) {
    const uint8_t* in = old_bytes.data() + static_cast<size_t>(n) * kOldRecord;
    uint8_t* to = out.data() + static_cast<size_t>(n) * kNewRecord;
    to[0] = in[0];
    if (in[0] == kDeletedFlag) {
      // Kept as it was, so every record keeps its number.
      ++deleted;
      std::memcpy(to + 1, in + 1, kReminderRowSize);
      continue;
    }
    ReminderRecord rec;
    rec.row = DecodeRow(in + 1);
    rec.uid = NewReminderUid();
    SettleOldRow(&rec, now, settled ? *settled : end_of_yesterday);
    EncodeRecord(rec, to + 1);
    // The old row's bytes exactly, whatever the codec would make of them.
    std::memcpy(to + 1, in + 1, kReminderRowSize);
  }
  header.record_count = count;
  header.deleted_count = deleted;
  uint8_t head[kHeaderSize];
  EncodeHeader(header, head);
  {
    std::unique_ptr<File> file = fs->OpenExisting(temp);
    if (!file || !file->WriteAt(new_offset, out.data(), out.size()) ||
        !file->WriteAt(0, head, kHeaderSize) || !file->Flush() || !file->Sync()) {
      return fail("the new form could not be written", errno);
    }
  }
  // The old file's permissions go with its content.
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) static_cast<void>(chmod(temp.c_str(), st.st_mode & 07777));
  if (!fs->Rename(temp, target))
    return fail("the new form could not take the table's place", errno);
  fs->SyncDirOf(target);
  return Migration::kMigrated;
}

}  // namespace mindwick
