// The table engine against SQLite on the same generated reminder rows: each
// operation opens its file fresh, as the program does, and is timed on both
// sides in the same run. At the end a table gives both times, their ratio and
// the peak heap of each side. Usage: mindwick_bench [--data-dir=DIR]
// [--max-rows=N] plus Google Benchmark's own flags.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "bench/heap_meter.h"
#include "table/table_file.h"

namespace mindwick::bench {
namespace {

// One timed append pass writes this many rows on either side; TableAppend also requires the record
// count to grow by exactly this number.
constexpr int kAppends = 1000;
constexpr int kAppendIterations = 3;

struct SizeCase {
  int32_t rows;
  int iterations;  // fixed, so the big tables keep the run short
};
// Main drops entries above --max-rows, so a limit of 100000 keeps the first two sizes.
constexpr SizeCase kSizes[] = {{1000, 50}, {100000, 5}, {1000000, 3}};

// The read benchmarks open the pristine files directly, while the write benchmarks change the work
// files. The pristine pair must stay unchanged, because Expect describes its content.
struct Files {
  std::string table;   // pristine table file
  std::string sqlite;  // pristine SQLite database
  // Overwritten from the pristine file before each write iteration, so an update or compaction
  // never meets the result of the one before it.
  std::string work_table;
  std::string work_sqlite;
};

// Expected results, from the generated rows, so each side is checked once.
struct Expect {
  // Sum of the time field over the live rows. Comparing it forces a scan to read into each row
  // rather than just count rows.
  int64_t time_sum = 0;
  int32_t live = 0;
  int32_t milk = 0;
  int32_t year_2027 = 0;
};

// The cast to unsigned char matters: std::tolower has undefined behaviour for a negative char,
// which a UTF-8 byte may be.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

Expect ExpectFor(const Dataset& data) {
  Expect e;
  for (size_t i = 0; i < data.rows.size(); ++i) {
    // Deleted rows count toward nothing here, so a side that returned one would miss the expected
    // numbers.
    if (data.deleted[i]) continue;
    const uint8_t* row = data.rows[i].data();
    ++e.live;
    e.time_sum += RowTime(row);
    if (Lower(RowMessage(row)).find("milk") != std::string::npos) ++e.milk;
    const int32_t date = RowDate(row);
    // A date holds its year above the low 16 bits, so the year 2027 runs from 2027 * 65536 =
    // 132841472 up to, but not including, 2028 * 65536 = 132907008. SqliteRange has the same two
    // numbers in its SQL.
    if (date >= 2027 * 65536 && date < 2028 * 65536) ++e.year_2027;
  }
  return e;
}

// Runs `body` once per iteration with the setup outside the timing, and keeps
// the largest heap peak of the iterations as a counter.
template <typename Setup, typename Body>
void Measure(benchmark::State& state, bool sqlite_side, Setup setup, Body body) {
  size_t peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    setup();
    // The peak is reset after the setup, still outside the timing, so memory used to copy a
    // working file does not count for the operation.
    if (sqlite_side) {
      ResetSqlitePeak();
    } else {
      ResetHeapPeak();
    }
    state.ResumeTiming();
    // The body opens and closes its file itself, so both are part of the time. After SkipWithError
    // a range-for loop has to be left by hand, hence the break.
    if (!body()) {
      state.SkipWithError("wrong result");
      break;
    }
    state.PauseTiming();
    peak = std::max(peak, sqlite_side ? SqlitePeakSinceReset() : HeapPeakSinceReset());
    // Google Benchmark stops the timer itself when the loop ends, so it must be running again
    // here.
    state.ResumeTiming();
  }
  // Bytes become KiB: a peak of 2097152 is reported as 2048.
  state.counters["peak_kb"] = static_cast<double>(peak) / 1024.0;
}

// ---- Mindwick side ----

bool TableScan(const std::string& path, const Expect& e) {
  TableFile t(path);
  // QueryReset gives the number of selected rows, which is checked before First and Next walk the
  // same selection until a null row.
  if (t.QueryReset() != e.live) return false;
  int64_t sum = 0;
  for (const uint8_t* row = t.First(); row; row = t.Next()) sum += RowTime(row);
  benchmark::DoNotOptimize(sum);
  return sum == e.time_sum;
}

bool TableContains(const std::string& path, const Expect& e) {
  TableFile t(path);
  return t.Query("Message contains milk", QueryNew) == e.milk;
}

// The first query starts a new selection and the second narrows it with QueryAnd, so the last
// count is the size of the range. Query text writes dates as decimal yyyymmdd: 20270000 lies below
// 1 January 2027 (20270101) and 20280000 above 31 December (20271231).
bool TableRange(const std::string& path, const Expect& e) {
  TableFile t(path);
  if (t.Query("Date >= 20270000", QueryNew) < 0) return false;
  return t.Query("Date < 20280000", QueryAnd) == e.year_2027;
}

bool TableSort(const std::string& path, const Expect& e) {
  TableFile t(path);
  return t.QueryReset() == e.live && t.Sort("Date") == 0;
}

// QueryUpdate reports how many rows it changed; with no query before it, that has to be the full
// live count.
bool TableUpdate(const std::string& path, const Expect& e) {
  TableFile t(path);
  return t.QueryUpdate("LastDayDone = 0") == e.live;
}

// RecordCount has to fall to the live count, which shows that the deleted records are gone from
// the file.
bool TableCompress(const std::string& path, const Expect& e) {
  TableFile t(path);
  return t.Compress() == 0 && t.RecordCount() == e.live;
}

// Needs a fresh working copy for each iteration, or the table would grow by kAppends each time and
// later iterations would measure a larger file.
bool TableAppend(const std::string& path, const Row& row) {
  TableFile t(path);
  const int32_t before = t.RecordCount();
  for (int i = 0; i < kAppends; ++i) {
    if (t.Append(row.data()) < 0) return false;
  }
  return t.RecordCount() == before + kAppends;
}

// ---- SQLite side ----

class Db {
 public:
  explicit Db(const std::string& path) {
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new empty database.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      // SQLite usually hands out a handle even when opening fails, and it still has to be closed.
      // The null left behind makes Exec and Each return false, and closing null in the destructor
      // does nothing.
      sqlite3_close(db_);
      db_ = nullptr;
    }
  }
  ~Db() { sqlite3_close(db_); }
  // A copy would close the same handle a second time.
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  bool Exec(const char* sql) {
    return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  // Steps every row of a query; `each` sees the statement at each row.
  bool Each(const char* sql, const std::function<void(sqlite3_stmt*)>& each) {
    sqlite3_stmt* stmt = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) each(stmt);
    // Finalized on success and error alike, since sqlite3_close refuses to close a connection that
    // still has an open statement.
    sqlite3_finalize(stmt);
    // The loop also ends on an error, so only SQLITE_DONE says that the rows were read to the end.
    return rc == SQLITE_DONE;
  }
  // Gives -1 on failure, which can never equal an expected count, so callers need just one
  // comparison.
  int64_t Count(const char* sql) {
    int64_t n = 0;
    return Each(sql, [&](sqlite3_stmt*) { ++n; }) ? n : -1;
  }
  sqlite3* get() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// Result columns count from 0 while bind parameters count from 1: column 3 here is the value that
// SqliteAppend binds as parameter 4, the row's time.
bool SqliteScan(const std::string& path, const Expect& e) {
  Db db(path);
  int64_t sum = 0;
  const bool ok =
      db.Each("SELECT * FROM reminders", [&](sqlite3_stmt* s) { sum += sqlite3_column_int(s, 3); });
  benchmark::DoNotOptimize(sum);
  return ok && sum == e.time_sum;
}

// LIKE ignores the case of ASCII letters by default, which matches the lowered text that ExpectFor
// searches.
bool SqliteContains(const std::string& path, const Expect& e) {
  Db db(path);
  return db.Count("SELECT rowid FROM reminders WHERE Message LIKE '%milk%'") == e.milk;
}

bool SqliteRange(const std::string& path, const Expect& e) {
  Db db(path);
  return db.Count("SELECT rowid FROM reminders WHERE Date >= 132841472 AND Date < 132907008") ==
         e.year_2027;
}

// Count steps through the whole result, so SQLite has to deliver the complete order and not merely
// its first row.
bool SqliteSort(const std::string& path, const Expect& e) {
  Db db(path);
  return db.Count("SELECT rowid FROM reminders ORDER BY Date") == e.live;
}

// One explicit transaction with synchronous=FULL, so the time includes a single commit that waits
// for the disk. The unused parameter keeps the signature that the operation tables in RegisterSize
// need.
bool SqliteUpdate(const std::string& path, const Expect&) {
  Db db(path);
  return db.Exec("PRAGMA synchronous=FULL") && db.Exec("BEGIN") &&
         db.Exec("UPDATE reminders SET LastDayDone = 0") && db.Exec("COMMIT");
}

bool SqliteVacuum(const std::string& path, const Expect&) {
  Db db(path);
  return db.Exec("VACUUM");
}

// There is no BEGIN, so each INSERT commits on its own: 1000 appends are 1000 synced transactions.
bool SqliteAppend(const std::string& path, const Row& row) {
  Db db(path);
  if (!db.Exec("PRAGMA synchronous=FULL")) return false;
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db.get(), "INSERT INTO reminders VALUES(?,?,?,?,?,?)", -1, &insert,
                         nullptr) != SQLITE_OK) {
    return false;
  }
  // Bound with SQLITE_STATIC, which makes SQLite keep the pointer instead of a copy, so this
  // string must outlive the loop.
  const std::string message = RowMessage(row.data());
  bool ok = true;
  for (int i = 0; i < kAppends && ok; ++i) {
    // The single-byte fields go through int8_t to keep their sign: a stored byte of 255 is bound
    // as -1.
    sqlite3_bind_int(insert, 1, static_cast<int8_t>(row[0]));
    sqlite3_bind_text(insert, 2, message.c_str(), static_cast<int>(message.size()), SQLITE_STATIC);
    sqlite3_bind_int(insert, 3, RowDate(row.data()));
    sqlite3_bind_int(insert, 4, RowTime(row.data()));
    sqlite3_bind_int(insert, 5, static_cast<int8_t>(row[136]));
    sqlite3_bind_int(insert, 6, static_cast<int8_t>(row[137]));
    ok = sqlite3_step(insert) == SQLITE_DONE;
    // A statement must be reset before new values can be bound to it.
    sqlite3_reset(insert);
  }
  // Must come before db goes out of scope, because its destructor closes the connection.
  sqlite3_finalize(insert);
  return ok;
}

// ---- registration and the summary table ----

struct Result {
  // Tells a reported run from the empty entry that PrintTable's map lookup creates for a benchmark
  // that was filtered out.
  bool ran = false;
  double ms = 0;      // wall-clock time
  double cpu_ms = 0;  // CPU time of the measuring thread
  double peak_kb = 0;
  bool ok = false;
};
// Collector fills this map while the benchmarks run and PrintTable reads it afterwards, both with
// the names that Key builds.
std::map<std::string, Result>& Results() {
  static std::map<std::string, Result> results;
  return results;
}

// Still prints the usual console report, and stores each run's figures on the way for the summary.
class Collector : public benchmark::ConsoleReporter {
 public:
  Collector() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      Result r;
      r.ran = true;
      r.ok = !run.error_occurred;
      r.ms = run.GetAdjustedRealTime();  // the unit is milliseconds
      r.cpu_ms = run.GetAdjustedCPUTime();
      auto it = run.counters.find("peak_kb");
      if (it != run.counters.end()) r.peak_kb = it->second.value;
      // function_name is the registered name without the suffixes the library adds for iterations
      // and real time, so it equals Key's result. A later run of the same name replaces the
      // earlier one.
      Results()[run.run_name.function_name] = r;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

// For example "scan/sqlite/1000". Registration and PrintTable must both build names here, or the
// summary finds no result.
std::string Key(const std::string& op, const std::string& side, int32_t rows) {
  return op + "/" + side + "/" + std::to_string(rows);
}

void Register(const std::string& op, const std::string& side, const SizeCase& size,
              std::function<void(benchmark::State&)> fn) {
  // 1 000 appends take the same time whatever the table's size.
  const int iterations = op == "append" ? kAppendIterations : size.iterations;
  benchmark::RegisterBenchmark(Key(op, side, size.rows).c_str(), std::move(fn))
      ->Iterations(iterations)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

// Nothing runs here: the benchmarks start after this function has returned. The outer lambdas
// therefore copy the paths, expectations and row they need, while the inner ones may capture by
// reference because Measure calls them before the outer call ends.
void RegisterSize(const SizeCase& size, const Files& f, const Expect& e, const Row& extra) {
  using Op = bool (*)(const std::string&, const Expect&);
  struct ReadOp {
    const char* name;
    Op table;
    Op sqlite;
  };
  // These names, like those in the write list, must match the ops list in PrintTable.
  const ReadOp reads[] = {{"scan", TableScan, SqliteScan},
                          {"contains", TableContains, SqliteContains},
                          {"range", TableRange, SqliteRange},
                          {"sort", TableSort, SqliteSort}};
  auto nothing = [] {};
  for (const ReadOp& op : reads) {
    Register(op.name, "mindwick", size, [=](benchmark::State& s) {
      Measure(s, false, nothing, [&] { return op.table(f.table, e); });
    });
    Register(op.name, "sqlite", size, [=](benchmark::State& s) {
      Measure(s, true, nothing, [&] { return op.sqlite(f.sqlite, e); });
    });
  }

  // The working copies are made durable before the timing starts: ext4
  // forces the data of a file rewritten after a truncation out with the next
  // journal commit, so an unsynced copy would be written by the first fsync
  // of the timed operation, which a table settled on disk never costs.
  auto fresh_table = [f] { CopyFile(f.table, f.work_table, true); };
  auto fresh_sqlite = [f] { CopyFile(f.sqlite, f.work_sqlite, true); };
  struct WriteOp {
    const char* name;
    Op table;
    Op sqlite;
  };
  const WriteOp writes[] = {{"update", TableUpdate, SqliteUpdate},
                            {"compaction", TableCompress, SqliteVacuum}};
  for (const WriteOp& op : writes) {
    Register(op.name, "mindwick", size, [=](benchmark::State& s) {
      Measure(s, false, fresh_table, [&] { return op.table(f.work_table, e); });
    });
    Register(op.name, "sqlite", size, [=](benchmark::State& s) {
      Measure(s, true, fresh_sqlite, [&] { return op.sqlite(f.work_sqlite, e); });
    });
  }
  // The baseline for compaction: a durable copy of the whole pristine table, deleted records
  // included, into a file of its own beside the working table.
  Register("compaction", "rawcopy", size, [=](benchmark::State& s) {
    const std::string copy = f.work_table + ".copy";
    Measure(s, false, nothing, [&] { return CopyFile(f.table, copy, true); });
  });
  Register("append", "mindwick", size, [=](benchmark::State& s) {
    Measure(s, false, fresh_table, [&] { return TableAppend(f.work_table, extra); });
  });
  Register("append", "sqlite", size, [=](benchmark::State& s) {
    Measure(s, true, fresh_sqlite, [&] { return SqliteAppend(f.work_sqlite, extra); });
  });
}

std::string Machine() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line, model = "unknown CPU";
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("model name", 0) == 0) {
      // The value follows a colon and a space, hence the 2.
      model = line.substr(line.find(':') + 2);
      break;
    }
  }
  struct utsname u;
  std::string kernel = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "";
  return model + ", " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " cores, " + kernel;
}

std::string Cell(double v, int decimals) {
  char buf[32];
  // snprintf never writes past the buffer; a longer number would be cut to 31 characters.
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

void PrintTable(const std::vector<SizeCase>& sizes) {
  char date[32];
  const std::time_t now = std::time(nullptr);
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
  std::printf("\nMindwick table engine vs SQLite %s, %s, %s, Release build\n\n",
              sqlite3_libversion(), date, Machine().c_str());
  std::printf(
      "Read side (scan, contains, range, sort) in CPU time, the files being in the page cache;\n"
      "update, compaction and append in wall-clock time, since they wait for the disk.\n\n");
  std::printf(
      "| rows | operation | Mindwick ms | SQLite ms | Mindwick/SQLite | Mindwick peak KiB | "
      "SQLite peak KiB |\n|---:|---|---:|---:|---:|---:|---:|\n");
  const char* ops[] = {"scan", "contains", "range", "sort", "update", "compaction", "append"};
  auto& results = Results();
  for (const SizeCase& size : sizes) {
    for (const char* op : ops) {
      const bool read_side = std::strcmp(op, "update") != 0 && std::strcmp(op, "compaction") != 0 &&
                             std::strcmp(op, "append") != 0;
      const Result m = results[Key(op, "mindwick", size.rows)];
      const Result s = results[Key(op, "sqlite", size.rows)];
      const double mt = read_side ? m.cpu_ms : m.ms;
      const double st = read_side ? s.cpu_ms : s.ms;
      // A benchmark filter can leave an operation out on both sides; it then gets no line.
      if (!m.ran && !s.ran) continue;
      // A ratio below 1 means the table engine was faster: 5 ms against 20 ms prints 0.25. The
      // temporary strings live until printf returns.
      std::printf("| %d | %s | %s | %s | %s | %s | %s |\n", size.rows, op,
                  m.ok ? Cell(mt, 2).c_str() : "failed", s.ok ? Cell(st, 2).c_str() : "failed",
                  m.ok && s.ok && st > 0 ? Cell(mt / st, 2).c_str() : "-",
                  Cell(m.peak_kb, 0).c_str(), Cell(s.peak_kb, 0).c_str());
    }
  }
  std::printf(
      "\nCompaction against the physical limit (copy_file_range of the whole table file, then "
      "fsync):\n\n| rows | Compress ms | raw copy ms | Compress/copy |\n|---:|---:|---:|---:|\n");
  for (const SizeCase& size : sizes) {
    const Result m = results[Key("compaction", "mindwick", size.rows)];
    const Result c = results[Key("compaction", "rawcopy", size.rows)];
    if (!m.ran || !c.ran) continue;
    std::printf("| %d | %s | %s | %s |\n", size.rows, Cell(m.ms, 2).c_str(), Cell(c.ms, 2).c_str(),
                c.ms > 0 ? Cell(m.ms / c.ms, 2).c_str() : "-");
  }
}

int Main(int argc, char** argv) {
  std::string dir = std::filesystem::temp_directory_path() / "mindwick-bench";
  int64_t max_rows = 1000000;
  std::vector<char*> args;
  // The two options of this program are taken out, each with a prefix of 11 characters; the rest,
  // the program name included, goes on to Google Benchmark.
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--data-dir=", 11) == 0) {
      dir = argv[i] + 11;
    } else if (std::strncmp(argv[i], "--max-rows=", 11) == 0) {
      max_rows = std::atoll(argv[i] + 11);
    } else {
      args.push_back(argv[i]);
    }
  }
  int bench_argc = static_cast<int>(args.size());
  benchmark::Initialize(&bench_argc, args.data());
  // SQLite accepts this setting only before it is initialized, so it has to precede the first
  // database, which WriteSqliteFile creates below.
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1);
  std::filesystem::create_directories(dir);

  std::vector<SizeCase> sizes;
  // Kept alive for the lambdas, which take them by value anyway.
  for (const SizeCase& size : kSizes) {
    if (size.rows > max_rows) continue;
    sizes.push_back(size);
    const Dataset data = Generate(size.rows);
    const std::string base = dir + "/reminders_" + std::to_string(size.rows);
    Files f{base + ".db", base + ".sqlite", dir + "/work_" + std::to_string(size.rows) + ".db",
            dir + "/work_" + std::to_string(size.rows) + ".sqlite"};
    std::fprintf(stderr, "generating %d rows in %s\n", size.rows, dir.c_str());
    if (!WriteTableFile(data, f.table) || !WriteSqliteFile(data, f.sqlite) ||
        !SettleAsReadFromDisk(f.table) || !SettleAsReadFromDisk(f.sqlite)) {
      std::fprintf(stderr, "cannot write the data files in %s\n", dir.c_str());
      return 1;
    }
    // The expectations and the first row are copied into the benchmarks, so the dataset itself is
    // freed at the end of this pass and does not occupy memory during the measurements.
    RegisterSize(size, f, ExpectFor(data), data.rows[0]);
  }

  Collector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Gets just the sizes that were generated, not the whole of kSizes.
  PrintTable(sizes);
  return 0;
}

}  // namespace
}  // namespace mindwick::bench

int main(int argc, char** argv) { return mindwick::bench::Main(argc, argv); }
