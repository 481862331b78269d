// Shared pieces of the dialog tests: the QApplication, a scripted DialogHost
// that answers message boxes and drives sub-dialogs at once, a fixed clock,
// and small reminder tables made in a temporary directory.
#ifndef MINDWICK_TESTS_UI_TEST_SUPPORT_H_
#define MINDWICK_TESTS_UI_TEST_SUPPORT_H_

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "reminders/reminder_row.h"
#include "reminders/settings.h"
#include "table/table_file.h"
#include "tests/reminder_table_fixture.h"
#include "ui/dialog_context.h"
#include "ui/dialog_host.h"
#include "ui/dialog_units.h"

namespace mindwick {

// Widgets need a QApplication, and Qt allows one per process, so repeated calls from each test's
// SetUp keep the first. It is never deleted and lasts until the process ends.
inline void EnsureApplication() {
  if (QApplication::instance() == nullptr) {
    // QApplication holds on to argc and argv by reference for its whole life, so they are static
    // rather than locals.
    static int argc = 1;
    static char name[] = "ui_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
}

// Time stands still between calls to Set, so two readings in one test are equal.
class FixedClock : public Clock {
 public:
  explicit FixedClock(SystemTime now) : now_(now) {}
  SystemTime Now() override { return now_; }
  void Set(SystemTime now) { now_ = now; }

 private:
  SystemTime now_;
};

inline SystemTime At(int year, int month, int day, int hour = 10, int minute = 0) {
  SystemTime t;
  t.wYear = static_cast<uint16_t>(year);
  t.wMonth = static_cast<uint16_t>(month);
  t.wDay = static_cast<uint16_t>(day);
  // The weekday is computed from the date, so the two cannot disagree: At(2000, 7, 5) is a
  // Wednesday.
  t.wDayOfWeek = static_cast<uint16_t>(WeekdayOfDate(year, month, day));
  t.wHour = static_cast<uint16_t>(hour);
  t.wMinute = static_cast<uint16_t>(minute);
  t.wSecond = 17;
  return t;
}

// Answers every message box at once and records it; runs every sub-dialog
// by handing it to the next scripted step (shown, so that it can be driven
// like a real one), then returns its result.
class ScriptedHost : public DialogHost {
 public:
  struct Message {
    QString text;
    MessageIcon icon;
    MessageButtons buttons;
  };
  using Step = std::function<void(QDialog*)>;

  // An OK box is recorded but takes nothing from answers, so only questions need a queued answer,
  // in the order they are asked.
  int ShowMessage(QWidget*, const QString& text, MessageIcon icon,
                  MessageButtons buttons) override {
    messages.push_back({text, icon, buttons});
    if (buttons == MessageButtons::kOk) return kAnswerOk;
    // An unplanned question fails the test but still gets an answer, so the calling dialog can
    // carry on instead of waiting.
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text.toStdString();
      return kAnswerNo;
    }
    int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  // No event loop runs here: the step must do all its driving, and normally accept or reject the
  // dialog, before it returns.
  int RunModal(QDialog* dialog) override {
    ++modal_runs;
    dialog->show();
    if (steps.empty()) {
      ADD_FAILURE() << "unexpected modal dialog";
      dialog->reject();
    } else {
      // The step leaves the queue before it runs, because it may open another dialog and re-enter
      // RunModal. Queue the outer dialog's step first, then the inner one's.
      Step step = std::move(steps.front());
      steps.pop_front();
      step(dialog);
    }
    // A step that neither accepts nor rejects leaves the dialog showing; result() is then still
    // Rejected unless something set it.
    if (dialog->isVisible()) dialog->hide();
    return dialog->result();
  }

  // Unlike answers, the chosen colour is not used up: every call returns it until the test changes
  // it, and an empty optional chooses none.
  std::optional<QColor> ChooseColor(QWidget*, const QColor& current) override {
    ++color_runs;
    color_opened_at = current;
    return color;
  }
  std::optional<QString> ChooseSoundFile(QWidget*) override {
    ++file_runs;
    return file;
  }

  std::vector<QString> MessageTexts() const {
    std::vector<QString> texts;
    for (const Message& m : messages) texts.push_back(m.text);
    return texts;
  }

  std::vector<Message> messages;
  std::deque<int> answers;
  std::deque<Step> steps;
  int modal_runs = 0;
  std::optional<QColor> color;
  std::optional<QString> file;
  int color_runs = 0;
  QColor color_opened_at;  // what the last colour chooser was opened at
  int file_runs = 0;
};

template <typename T>
T* Control(QWidget* dialog, int id) {
  T* control = FindControlAs<T>(dialog, id);
  // This check does not stop the test, so a missing control comes back as null and callers must
  // test for it.
  EXPECT_NE(control, nullptr) << "no control " << id;
  return control;
}

inline void Click(QWidget* dialog, int id) {
  auto* button = Control<QAbstractButton>(dialog, id);
  // click() runs the button's slots before it returns, so answers and steps must be queued
  // beforehand. A disabled button ignores it.
  if (button != nullptr) button->click();
}

// A temporary directory with a reminder table in it, and a context on it.
class ReminderTableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    dir_ = std::filesystem::temp_directory_path() /
           ("mindwick_ui_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id and test name may have left.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "mindwick.db").string();
    // The context points at the fixture's own members, so later changes to them reach a dialog
    // already using it, and no dialog may outlive the fixture.
    context_.settings = &settings_;
    context_.table_path = path_;
    context_.clock = &clock_;
    context_.host = &host_;
    context_.show_help = [this](int topic) { help_topics_.push_back(topic); };
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void CreateTable(const std::vector<ReminderRow>& rows) {
    TableFile maker;
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(maker.Create(path_, ReminderColumns()), 0) << maker.LastError();
    TableFile table(path_);
    ASSERT_TRUE(table.IsOpen());
    for (const ReminderRow& row : rows) {
      uint8_t data[kReminderRowSize];
      EncodeRow(row, data);
      ASSERT_GE(table.Append(data), 0) << table.LastError();
    }
  }

  // Every live row in record order, with its record number.
  std::vector<std::pair<int32_t, ReminderRow>> LiveRows() {
    std::vector<std::pair<int32_t, ReminderRow>> rows;
    // Opens the table afresh, so the rows come from the file and not from a dialog's state. An
    // empty result can also mean that opening or the query failed.
    TableFile table(path_);
    if (!table.IsOpen() || table.Query("", QueryNew) < 0) return rows;
    int32_t record = -1;
    for (const uint8_t* raw = table.First(&record); raw != nullptr; raw = table.Next(&record)) {
      rows.emplace_back(record, DecodeRow(raw));
    }
    return rows;
  }

  std::vector<std::string> LiveMessages() {
    std::vector<std::string> messages;
    for (auto& [record, row] : LiveRows()) messages.push_back(row.Message());
    return messages;
  }

  std::filesystem::path dir_;
  std::string path_;
  Settings settings_;
  FixedClock clock_{At(2000, 7, 5, 8, 40)};
  ScriptedHost host_;
  DialogContext context_;
  std::vector<int> help_topics_;
};

}  // namespace mindwick

#endif  // MINDWICK_TESTS_UI_TEST_SUPPORT_H_
