// Generated reminder tables for the benchmarks: the same rows written once as
// a Mindwick table file and once as a SQLite database with one table of the
// same six columns and no index. Rows come from a fixed seed, so every run
// and every machine measures the same data. Single-threaded use only.
#ifndef MINDWICK_BENCH_BENCH_DATA_H_
#define MINDWICK_BENCH_BENCH_DATA_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mindwick::bench {

inline constexpr int kRowSize = 138;  // record data of one reminder
using Row = std::array<uint8_t, kRowSize>;

struct Dataset {
  std::vector<Row> rows;
  std::vector<bool> deleted;  // about one row in ten
  int32_t live = 0;
};

// `count` reminders of all five kinds with realistic messages; the same
// count always gives the same rows.
Dataset Generate(int32_t count);

// Field readers over one row of record data.
int32_t RowTime(const uint8_t* row);  // hour * 65536 + minute * 256 + second
int32_t RowDate(const uint8_t* row);  // year * 65536 + month * 256 + day
std::string RowMessage(const uint8_t* row);

// Writes the rows as a table file (deleted rows keep their bytes and carry the
// delete flag, as after Delete). Returns false on failure.
bool WriteTableFile(const Dataset& data, const std::string& path);

// Writes every row into table `reminders` of a new SQLite database, then
// deletes the rows marked deleted, leaving their pages free in the file.
bool WriteSqliteFile(const Dataset& data, const std::string& path);

// A byte-for-byte copy of a file (copy_file_range); with `sync`, fsynced.
bool CopyFile(const std::string& from, const std::string& to, bool sync);

// Makes a generated file durable, drops it from the page cache and reads it
// back once, so the timed runs find it cached as a file read from disk is
// (the generator's small writes leave it in 4 KiB pieces, which a map pays
// for page by page), and the kernel is not still writing it back while they
// run. False when the file cannot be read.
bool SettleAsReadFromDisk(const std::string& path);

}  // namespace mindwick::bench

#endif  // MINDWICK_BENCH_BENCH_DATA_H_
