// HelpWindow: the program's help viewer, a QTextBrowser window that shows
// the help page for a context (101 the reminder list, 102 the edit dialog,
// 103 the options). The pages are bundled with the program; a HelpFile
// setting that names an existing HTML file replaces them, and is then shown
// at the anchor "context<n>" when the page has one. Quit closes the window.
// UI thread only.
#ifndef MINDWICK_APP_HELP_WINDOW_H_
#define MINDWICK_APP_HELP_WINDOW_H_

#include <QUrl>
#include <QWidget>
#include <string>

class QTextBrowser;

namespace mindwick {

// The page shown for a context: the user's HTML help file when help_file
// names one that exists, else the bundled page (the list's page for an
// unknown context).
QUrl HelpSourceFor(int context, const std::string& help_file);

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Opens (or raises) the window at the page of the context.
  void ShowContext(int context, const std::string& help_file);
  // Closes the window, as quitting help does; nothing when it is not open.
  void Quit();

  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

}  // namespace mindwick

#endif  // MINDWICK_APP_HELP_WINDOW_H_
