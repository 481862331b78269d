// The scheduler's pass over a table where every reminder follows an RFC
// 5545 rule (intervals, ordinal weekdays, counts, a zone, warnings ahead,
// whole days), against the yardstick of the same pass over a table of the
// five kinds, in the same process: the ratio is what rules cost a pass.
// Both tables have the record form and the same number of rows; the pass
// is the program's (ScanReminders with a HandedOn set, writing nothing),
// at a moment in the evening when most reminders have fired today.
//   build/release/bench/mindwick_scan_bench [--rows=N]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "reminders/reminder_record.h"
#include "reminders/reminder_scan.h"
#include "table/table_file.h"

namespace mindwick {
namespace {

int g_rows = 1000;

const char* const kRules[] = {
    "FREQ=DAILY",
    "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU",
    "FREQ=WEEKLY;BYDAY=MO,WE,FR",
    "FREQ=MONTHLY;BYDAY=-1FR",
    "FREQ=MONTHLY;BYMONTHDAY=-1",
    "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1",
    "FREQ=YEARLY",
    "FREQ=YEARLY;BYMONTH=3;BYDAY=2SU",
    "FREQ=DAILY;COUNT=400",
    "FREQ=WEEKLY;UNTIL=20301231T235959",
};

SystemTime Now() {
  SystemTime t = CivilFromDays(DaysFromCivil(2027, 6, 16));
  t.wHour = 21;
  t.wMinute = 30;
  return t;
}

ReminderRecord BenchRecord(int i, bool rules) {
  ReminderRow row;
  row.SetMessage("reminder number " + std::to_string(i));
  row.hour = static_cast<int8_t>((i * 13) % 24);
  row.minute = static_cast<int8_t>((i * 7) % 60);
  SystemTime made = CivilFromDays(DaysFromCivil(2020, 1, 1));
  if (!rules) {
    row.frequency = static_cast<int8_t>(1 + i % 5);
    row.day = static_cast<int8_t>(1 + i % 28);
    row.month = static_cast<int8_t>(1 + i % 12);
    row.year = static_cast<int16_t>(2027);
    row.day_number = static_cast<int8_t>(row.frequency == DayOfWeek ? i % 7 : 1 + i % 31);
    return NewRecord(row, made);
  }
  // Rules begun between 2019 and 2027: most of them years ago.
  const SystemTime first = CivilFromDays(DaysFromCivil(2019, 1, 1) + (i * 37) % 3000);
  row.frequency = ByRule;
  row.day = static_cast<int8_t>(first.wDay);
  row.month = static_cast<int8_t>(first.wMonth);
  row.year = static_cast<int16_t>(first.wYear);
  ReminderRecord rec = NewRecord(row, made);
  rec.rule.rrule = kRules[i % (sizeof kRules / sizeof kRules[0])];
  if (i % 4 == 1) rec.rule.warnings = {15, 1440};
  if (i % 7 == 2) rec.rule.zone = "Europe/Zurich";
  if (i % 11 == 3) rec.rule.all_day = true;
  return rec;
}

std::string MakeTable(bool rules) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("mindwick_scan_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / (rules ? "rules.db" : "kinds.db")).string();
  std::filesystem::remove(path);
  TableFile maker;
  if (maker.Create(path, RecordColumns()) != 0) std::abort();
  TableFile table(path);
  for (int i = 0; i < g_rows; ++i) {
    if (AppendRecord(&table, BenchRecord(i, rules)) != 0) std::abort();
  }
  return path;
}

void Pass(benchmark::State& state, bool rules) {
  static std::map<bool, std::string> paths;
  if (paths.count(rules) == 0) paths[rules] = MakeTable(rules);
  for (auto _ : state) {
    TableFile table(paths[rules]);
    HandedOn handed_on;
    ScanOptions options;
    options.now = Now();
    options.since = Now();
    options.since->wHour = 21;
    options.since->wMinute = 29;
    options.handed_on = &handed_on;
    int fired = 0;
    const ScanResult result = ScanReminders(&table, options, [&fired](Alarm) {
      ++fired;
      return true;
    });
    if (!result.completed) state.SkipWithError("the pass did not complete");
    benchmark::DoNotOptimize(fired);
  }
  state.SetItemsProcessed(state.iterations() * g_rows);
}

std::map<std::string, double>& Times() {
  static std::map<std::string, double> times;
  return times;
}

class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) Times()[run.run_name.function_name] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace
}  // namespace mindwick

int main(int argc, char** argv) {
  using namespace mindwick;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--rows=", 7) == 0) g_rows = std::atoi(argv[i] + 7);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("pass/five_kinds", [](benchmark::State& s) {
    Pass(s, false);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("pass/rules", [](benchmark::State& s) {
    Pass(s, true);
  })->Unit(benchmark::kMillisecond);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  const double kinds = Times()["pass/five_kinds"];
  const double rules = Times()["pass/rules"];
  std::printf(
      "\n| rows | five-kind pass ms | rule pass ms | rules/five kinds |\n|---:|---:|---:|---:|\n"
      "| %d | %.2f | %.2f | %.1f |\n",
      g_rows, kinds, rules, kinds > 0 ? rules / kinds : 0.0);
  std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                              ("mindwick_scan_bench_" + std::to_string(::getpid())));
  return 0;
}
