#include "app/help_window.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/app_info.h"
#include "ui/translations.h"

namespace mindwick {

namespace {

QString BundledPage(int context) {
  switch (context) {
    case 102:
      return QStringLiteral("qrc") + HelpPagePath(QStringLiteral("edit.html"));
    case 103:
      return QStringLiteral("qrc") + HelpPagePath(QStringLiteral("options.html"));
    default:
      return QStringLiteral("qrc") + HelpPagePath(QStringLiteral("list.html"));
  }
}

}  // namespace

QUrl HelpSourceFor(int context, const std::string& help_file) {
  if (!help_file.empty()) {
    const QFileInfo info(
        QString::fromLocal8Bit(help_file.data(), static_cast<qsizetype>(help_file.size())));
    const QString suffix = info.suffix().toLower();
    // Only an HTML file replaces the bundled help; an old Windows help file
    // named in the settings is ignored.
    if (info.isFile() && info.isReadable() && (suffix == "html" || suffix == "htm")) {
      QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
      url.setFragment(QStringLiteral("context%1").arg(context));
      return url;
    }
  }
  return QUrl(BundledPage(context));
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
