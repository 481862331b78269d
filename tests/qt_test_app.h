// A QApplication for GoogleTest binaries that test widgets: made once, on
// the offscreen platform unless the environment names another, kept for the
// whole binary. Also a recording SoundPlayer for the sound seam.
#ifndef MINDWICK_TESTS_QT_TEST_APP_H_
#define MINDWICK_TESTS_QT_TEST_APP_H_

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_info.h"
#include "platform/sound_player.h"
#include "ui/translations.h"

namespace mindwick {

inline void EnsureTestApp() {
  if (QApplication::instance() != nullptr) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "mindwick_test";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  InitAppResources();
  // English with its plural forms, as the program starts in an English locale.
  InstallTranslations(QStringLiteral("en"));
}

class FakeSoundPlayer : public SoundPlayer {
 public:
  bool file_ok = true;
  bool event_ok = true;
  std::vector<std::string> calls;  // "file:<path>" or "event:<id>"

  bool PlayFile(const std::string& path) override {
    calls.push_back("file:" + path);
    return file_ok;
  }
  bool PlayEvent(const std::string& event_id) override {
    calls.push_back("event:" + event_id);
    return event_ok;
  }
};

}  // namespace mindwick

#endif  // MINDWICK_TESTS_QT_TEST_APP_H_
