#include "app/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/app_info.h"
#include "ui/translations.h"

namespace mindwick {

namespace {

QString PageName(int context) {
  switch (context) {
    case 102:
      return QStringLiteral("edit.html");
    case 103:
      return QStringLiteral("options.html");
    default:
      return QStringLiteral("list.html");
  }
}

}  // namespace

QString InstalledHelpDir() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(MINDWICK_HELP_DIR_FROM_BINDIR));
}

QUrl HelpSourceFor(int context, const std::string& help_file, const QString& installed_dir) {
  if (!help_file.empty()) {
    const QFileInfo info(
        QString::fromLocal8Bit(help_file.data(), static_cast<qsizetype>(help_file.size())));
    const QString suffix = info.suffix().toLower();
    // Only an HTML file replaces the help pages; any other file named in the
    // settings (a .hlp, say) cannot be shown here and is ignored.
    if (info.isFile() && info.isReadable() && (suffix == "html" || suffix == "htm")) {
      QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
      url.setFragment(QStringLiteral("context%1").arg(context));
      return url;
    }
  }
  // The language's page when the program has one, else the English page;
  // the installed tree has the same layout as the bundled one.
  InitAppResources();
  const QString bundled = HelpPagePath(PageName(context));
  if (!installed_dir.isEmpty()) {
    const QString relative = bundled.mid(QStringLiteral(":/help/").size());
    const QFileInfo page(installed_dir + QLatin1Char('/') + relative);
    if (page.isFile() && page.isReadable()) return QUrl::fromLocalFile(page.absoluteFilePath());
  }
  return QUrl(QStringLiteral("qrc") + bundled);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  InitAppResources();
  setWindowTitle(tr("Mindwick Help"));
  setWindowIcon(LoadAppIcon(kIconNormal));
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(560, 480);
  // Escape closes the help, as it closes a dialog.
  auto* close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close_key, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowContext(int context, const std::string& help_file) {
  const QUrl source = HelpSourceFor(context, help_file);
  if (browser_->source() == source) {
    browser_->reload();
  } else {
    browser_->setSource(source);
  }
  if (source.hasFragment()) browser_->scrollToAnchor(source.fragment());
  show();
  raise();
  activateWindow();
}

void HelpWindow::Quit() {
  if (isVisible()) close();
}

}  // namespace mindwick
