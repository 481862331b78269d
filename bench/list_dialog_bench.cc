// The reminder list with 10 000 reminders: opening (open, query, fill),
// sorting by each column and reloading, against the yardstick of filling the
// same tree widget with the same 10 000 prepared lines and no table at all.
// Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "reminders/reminder_row.h"
#include "reminders/reminder_text.h"
#include "table/table_file.h"
#include "ui/bitmaps.h"
#include "ui/dialog_units.h"
#include "ui/reminder_list_dialog.h"

namespace mindwick {
namespace {

constexpr int kReminders = 10000;

ReminderRow BenchRow(int i) {
  ReminderRow row;
  row.frequency = static_cast<int8_t>(1 + i % 5);
  row.SetMessage("reminder number " + std::to_string((i * 7919) % kReminders));
  row.hour = static_cast<int8_t>((i * 13) % 24);
  row.minute = static_cast<int8_t>((i * 7) % 60);
  switch (row.frequency) {
    case SpecificDate:
      row.day = static_cast<int8_t>(1 + i % 28);
      row.month = static_cast<int8_t>(1 + i % 12);
      row.year = static_cast<int16_t>(1995 + i % 10);
      row.last_day_done = static_cast<int8_t>(i % 2);
      break;
    case DayOfMonth:
      row.day_number = row.day = static_cast<int8_t>(1 + i % 31);
      break;
    case DayOfWeek:
      row.day_number = static_cast<int8_t>(i % 7);
      row.day = static_cast<int8_t>(32 + i % 7);
      break;
    case EveryDay:
      row.day = 40;
      break;
    default:
      row.day = 41;
      break;
  }
  return row;
}

const std::string& BenchTable() {
  static const std::string path = [] {
    auto dir = std::filesystem::temp_directory_path() /
               ("mindwick_list_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string table_path = (dir / "mindwick.db").string();
    std::filesystem::remove(table_path);
    TableFile maker;
    // Without its table the benchmark measures nothing: stop at once.
    if (maker.Create(table_path, ReminderColumns()) < 0) std::abort();
    TableFile table(table_path);
    uint8_t data[kReminderRowSize];
    for (int i = 0; i < kReminders; ++i) {
      EncodeRow(BenchRow(i), data);
      if (table.Append(data) < 0) std::abort();
    }
    return table_path;
  }();
  return path;
}

DialogContext BenchContext() {
  static Settings settings;
  DialogContext context;
  context.settings = &settings;
  context.table_path = BenchTable();
  return context;
}

// Yardstick: the same lines, prepared beforehand, into the same widget.
void BM_Yardstick_FillTreeWidget(benchmark::State& state) {
  ReminderListDialog dialog(BenchContext());
  auto* list = FindControlAs<QTreeWidget>(&dialog, ReminderListDialog::kListId);
  std::vector<std::array<QString, 3>> lines;
  std::vector<int> icons;
  for (int i = 0; i < kReminders; ++i) {
    ReminderRow row = BenchRow(i);
    lines.push_back({QString::fromUtf8(row.Message()), QString::fromStdString(DescribeWhen(row)),
                     QString::fromStdString(FormatReminderTime(row))});
    icons.push_back(ReminderListIcon(row));
  }
  const QIcon images[3] = {ListImage(0), ListImage(1), ListImage(2)};
  for (auto _ : state) {
    list->clear();
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < kReminders; ++i) {
      auto* item = new QTreeWidgetItem();
      item->setText(0, lines[i][0]);
      item->setIcon(0, images[icons[i]]);
      item->setData(0, Qt::UserRole, i);
      item->setText(1, lines[i][1]);
      item->setText(2, lines[i][2]);
      item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
      items.append(item);
    }
    list->addTopLevelItems(items);
    benchmark::DoNotOptimize(list->topLevelItemCount());
  }
  state.SetItemsProcessed(state.iterations() * kReminders);
}
BENCHMARK(BM_Yardstick_FillTreeWidget)->Unit(benchmark::kMillisecond);

// Constructing the dialog: open the table, query every row, fill the list.
void BM_ListOpenAndFill(benchmark::State& state) {
  DialogContext context = BenchContext();
  for (auto _ : state) {
    ReminderListDialog dialog(context);
    benchmark::DoNotOptimize(dialog.TableOpened());
  }
  state.SetItemsProcessed(state.iterations() * kReminders);
}
BENCHMARK(BM_ListOpenAndFill)->Unit(benchmark::kMillisecond);

// A click on a heading: sort the result set, clear and refill the list. The
// list is first put in another column's order, outside the timing.
void BM_ListSortByColumn(benchmark::State& state) {
  int column = static_cast<int>(state.range(0));
  ReminderListDialog dialog(BenchContext());
  for (auto _ : state) {
    state.PauseTiming();
    dialog.SortByColumn((column + 1) % 3);
    state.ResumeTiming();
    dialog.SortByColumn(column);
  }
  state.SetItemsProcessed(state.iterations() * kReminders);
  state.SetLabel(column == 0 ? "Message" : column == 1 ? "Date" : "Time");
}
BENCHMARK(BM_ListSortByColumn)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The reload after every change: clear, new query, refill.
void BM_ListReload(benchmark::State& state) {
  ReminderListDialog dialog(BenchContext());
  for (auto _ : state) dialog.Reload();
  state.SetItemsProcessed(state.iterations() * kReminders);
}
BENCHMARK(BM_ListReload)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mindwick

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(std::filesystem::path(mindwick::BenchTable()).parent_path());
  return 0;
}
