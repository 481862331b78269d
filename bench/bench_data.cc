/*
 * Builds a reproducible set of reminder rows in memory, writes it out as a table file or a SQLite
 * database, and copies such files or prepares them for timing. Generate packs each row into a
 * fixed byte layout using one random sequence, so the order of the draws decides the data. Both
 * writers only read the finished Dataset: one puts out the bytes as they are, the other unpacks
 * them into column values. MakeRow, kColumns and the Row readers share the byte offsets and must
 * change together.
 */
#include "bench/bench_data.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "table/format.h"

namespace mindwick::bench {

namespace {

// SplitMix64: tiny, and the same sequence on every platform (the standard
// distributions are not).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1 by remainder, so n must be above zero. Each call uses up one number of the
  // sequence.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

constexpr uint64_t kSeed = 20261217;

// MakeRow looks for the entry "Birthday of" by its text, so a new wording here is needed there
// too.
const char* const kTasks[] = {
    "Buy milk",
    "Call the dentist about the check-up",
    "Pay the electricity bill",
    "Team meeting in room 4",
    "Pick up the kids from school",
    "Take the blood pressure pills",
    "Water the plants on the balcony",
    "Renew the car insurance",
    "Submit the weekly report to Martha",
    "Back up the laptop",
    "Check the tyre pressure",
    "Return the library books",
    "Buy oat milk and bread",
    "Book the flights for the summer holiday",
    "Put the bins out",
    "Stand-up call with the Berlin office",
    "Birthday of",
    "Anniversary dinner, reserve a table",
    "Feed the cat",
    "Change the water filter",
    "Order printer paper",
    "Gym: legs and back",
    "Defrost the freezer",
    "Send the invoice for November",
};
const char* const kNames[] = {"Anna", "Ben",  "Chloe", "David", "Emma", "Farid", "Grace",
                              "Hugo", "Ines", "Jonas", "Kaori", "Luca", "Maya",  "Noah"};
const char* const kTails[] = {
    "",
    "",
    "",
    " before noon",
    " - don't forget!",
    " (see the note on the fridge)",
    ", and call back if it is closed",
    " and ask about the new opening hours for the weekend and the holidays",
    " for the whole family",
    " at the usual place",
};

// Fills a zeroed record at fixed offsets. An added, dropped or moved draw shifts the sequence for
// the rest of this row and for every later row.
Row MakeRow(Rng& rng) {
  Row row{};
  // Kinds as people use them: mostly one-off dates, then weekly and daily.
  static const int kKinds[] = {1, 1, 1, 1, 2, 3, 3, 4, 4, 5};
  const int kind = kKinds[rng.Below(10)];
  row[0] = static_cast<uint8_t>(kind);

  std::string message = kTasks[rng.Below(static_cast<int>(std::size(kTasks)))];
  // A birthday needs a name, and the || then skips the draw; other tasks get a name about one time
  // in five.
  if (message == "Birthday of" || rng.Below(5) == 0) {
    message += std::string(" ") + kNames[rng.Below(static_cast<int>(std::size(kNames)))];
  }
  message += kTails[rng.Below(static_cast<int>(std::size(kTails)))];
  // The field has 128 bytes and the row starts zeroed, so a cut at 126 leaves at least two zero
  // bytes for RowMessage to stop at.
  if (message.size() > 126) message.resize(126);
  std::memcpy(row.data() + 1, message.data(), message.size());

  int day = 0, month = 0, year = 0, day_number = 0;
  switch (kind) {
    case 1:
      year = 2024 + rng.Below(8);
      month = 1 + rng.Below(12);
      // Stops at 28 so that the day exists in every month.
      day = 1 + rng.Below(28);
      break;
    case 2:
      day_number = 1 + rng.Below(31);
      day = day_number;
      break;
    case 3:
      day_number = rng.Below(7);
      // The day byte also encodes the kind: 1 to 31 is a day of the month, 32 to 38 a weekday (day
      // number 3 becomes 35), and 40 and 41 mark the last two kinds.
      day = 32 + day_number;
      break;
    case 4:
      day = 40;
      break;
    default:
      day = 41;
      break;
  }
  row[129] = static_cast<uint8_t>(day);
  row[130] = static_cast<uint8_t>(month);
  // Low byte first: 2027 is 0x07EB, so byte 131 gets 0xEB and byte 132 gets 0x07.
  row[131] = static_cast<uint8_t>(year & 0xff);
  row[132] = static_cast<uint8_t>(year >> 8);
  row[133] = 0;
  row[134] = static_cast<uint8_t>(5 * rng.Below(12));
  row[135] = static_cast<uint8_t>(6 + rng.Below(17));
  row[136] = static_cast<uint8_t>(day_number);
  row[137] = rng.Below(3) == 0 ? static_cast<uint8_t>(1 + rng.Below(28)) : 0;
  return row;
}

struct ColumnSpec {
  const char* name;
  ColumnType type;
  int16_t width;
  int16_t offset;
};
// The fields follow each other without a gap: the last one starts at 137 and is 1 wide, which
// gives the 138 bytes of kRowSize.
constexpr ColumnSpec kColumns[] = {
    {"Frequency", ColChar, 1, 0}, {"Message", ColString, 128, 1}, {"Date", ColDate, 4, 129},
    {"Time", ColTime, 3, 133},    {"DayNumber", ColChar, 1, 136}, {"LastDayDone", ColChar, 1, 137},
};

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

// The deleted mark is drawn right after its row, so a larger set begins with the same rows and
// marks as a smaller one. The count must not be negative, as reserve would see a huge size.
Dataset Generate(int32_t count) {
  Rng rng(kSeed);
  Dataset data;
  data.rows.reserve(static_cast<size_t>(count));
  data.deleted.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    data.rows.push_back(MakeRow(rng));
    const bool gone = rng.Below(10) == 0;
    data.deleted.push_back(gone);
    if (!gone) ++data.live;
  }
  return data;
}

int32_t RowTime(const uint8_t* row) { return (row[135] << 16) | (row[134] << 8) | row[133]; }

int32_t RowDate(const uint8_t* row) { return LoadI32(row + 129); }

std::string RowMessage(const uint8_t* row) {
  const char* text = reinterpret_cast<const char*>(row + 1);
  return std::string(text, strnlen(text, 128));
}

bool WriteTableFile(const Dataset& data, const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!f) return false;
  TableHeader header;
  header.record_count = static_cast<int32_t>(data.rows.size());
  header.deleted_count = header.record_count - data.live;
  header.column_count = static_cast<int16_t>(std::size(kColumns));
  // One byte more than the row, 139 in all, for the flag written in front of each record.
  header.record_size = kRowSize + 1;
  uint8_t head[kHeaderSize];
  EncodeHeader(header, head);
  if (std::fwrite(head, 1, sizeof head, f.get()) != sizeof head) return false;
  for (const ColumnSpec& image_def : kColumns) {
    ColumnDesc column;
    std::strncpy(column.name.data(), image_def.name, column.name.size() - 1);
    column.type = image_def.type;
    column.width = image_def.width;
    column.offset = image_def.offset;
    uint8_t raw[kColumnDescSize];
    EncodeColumn(column, raw);
    if (std::fwrite(raw, 1, sizeof raw, f.get()) != sizeof raw) return false;
  }
  for (size_t i = 0; i < data.rows.size(); ++i) {
    const uint8_t flag = data.deleted[i] ? kDeletedFlag : kLiveFlag;
    if (std::fputc(flag, f.get()) == EOF) return false;
    if (std::fwrite(data.rows[i].data(), 1, kRowSize, f.get()) != kRowSize) return false;
  }
  // The unique_ptr drops the result of fclose, so this flush is what reports buffered writes that
  // failed, for example on a full disk.
  return std::fflush(f.get()) == 0;
}

bool WriteSqliteFile(const Dataset& data, const std::string& path) {
  ::unlink(path.c_str());
  sqlite3* raw = nullptr;
  if (sqlite3_open(path.c_str(), &raw) != SQLITE_OK) {
    sqlite3_close(raw);
    return false;
  }
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, &sqlite3_close);
  // Inserts and deletes share one transaction, which spares a commit per row. A return before
  // COMMIT closes the connection, and SQLite rolls the open transaction back.
  if (!Exec(db.get(),
            "CREATE TABLE reminders(Frequency INTEGER, Message TEXT, Date INTEGER, "
            "Time INTEGER, DayNumber INTEGER, LastDayDone INTEGER);") ||
      !Exec(db.get(), "BEGIN")) {
    return false;
  }
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db.get(), "INSERT INTO reminders VALUES(?,?,?,?,?,?)", -1, &insert,
                         nullptr) != SQLITE_OK) {
    return false;
  }
  bool ok = true;
  for (const Row& row : data.rows) {
    const std::string message = RowMessage(row.data());
    sqlite3_bind_int(insert, 1, static_cast<int8_t>(row[0]));
    // SQLite takes its own copy, because message dies at the end of each pass while the binding
    // stays.
    sqlite3_bind_text(insert, 2, message.c_str(), static_cast<int>(message.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 3, RowDate(row.data()));
    sqlite3_bind_int(insert, 4, RowTime(row.data()));
    sqlite3_bind_int(insert, 5, static_cast<int8_t>(row[136]));
    sqlite3_bind_int(insert, 6, static_cast<int8_t>(row[137]));
    ok = ok && sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_stmt* erase = nullptr;
  if (!ok || sqlite3_prepare_v2(db.get(), "DELETE FROM reminders WHERE rowid = ?", -1, &erase,
                                nullptr) != SQLITE_OK) {
    return false;
  }
  for (size_t i = 0; i < data.deleted.size(); ++i) {
    if (!data.deleted[i]) continue;
    // Rowids in the new table count from 1 in insert order, so row i has rowid i + 1. This holds
    // only because deleted rows were inserted too.
    sqlite3_bind_int64(erase, 1, static_cast<sqlite3_int64>(i + 1));
    ok = ok && sqlite3_step(erase) == SQLITE_DONE;
    sqlite3_reset(erase);
  }
  sqlite3_finalize(erase);
  return ok && Exec(db.get(), "COMMIT");
}

bool CopyFile(const std::string& from, const std::string& to, bool sync) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    ::close(in);
    return false;
  }
  struct stat st;
  bool ok = ::fstat(in, &st) == 0;
  off_t left = ok ? st.st_size : 0;
  while (ok && left > 0) {
    // With null offsets both file positions move on, so the next call continues a short copy. A
    // result of 0 with bytes still left means the source ended early; it counts as failure, which
    // also keeps the loop from running forever.
    const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, static_cast<size_t>(left), 0);
    if (n <= 0) ok = false;
    left -= n;
  }
  if (ok && sync) ok = ::fsync(out) == 0;
  ::close(in);
  // close comes first in the condition so that it runs even after a failure.
  ok = ::close(out) == 0 && ok;
  return ok;
}

bool SettleAsReadFromDisk(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // The order matters: the kernel drops only clean pages, so fsync must write the data out first.
  // A length of 0 means up to the end of the file.
  bool ok = ::fsync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
  std::vector<char> buf(size_t{1} << 20);
  ssize_t n;
  while (ok && (n = ::read(fd, buf.data(), buf.size())) != 0) ok = n > 0;
  return ::close(fd) == 0 && ok;
}

}  // namespace mindwick::bench
