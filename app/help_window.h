// HelpWindow: the program's help viewer, a QTextBrowser window that shows
// the help page for a context (101 the reminder list, 102 the edit dialog,
// 103 the options) in the user's language when there is a page in it. The
// pages are read from the install's share/mindwick/help, where a packager or
// an administrator may edit them; a page missing there (a program run from
// its build tree, say) comes from the copy built into the program. A
// HelpFile setting that names an existing HTML file replaces both, and is
// then shown at the anchor "context<n>" when the page has one. Quit closes
// the window. UI thread only.
#ifndef MINDWICK_APP_HELP_WINDOW_H_
#define MINDWICK_APP_HELP_WINDOW_H_

#include <QString>
#include <QUrl>
#include <QWidget>
#include <string>

class QTextBrowser;

namespace mindwick {

// The directory the install puts the help pages in, found from the
// program's own directory (<prefix>/bin), so a moved install still finds it.
QString InstalledHelpDir();

// The page shown for a context (the list's page for an unknown one): the
// user's HTML help file when help_file names one that exists, else the page
// in installed_dir when it is there, else the bundled page.
QUrl HelpSourceFor(int context, const std::string& help_file,
                   const QString& installed_dir = InstalledHelpDir());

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
