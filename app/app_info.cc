/*
 * Looks up icons in the compiled-in resources, registering them on first use, and runs the warning
 * box.
 */
#include "app/app_info.h"

#include <QFile>
#include <QMessageBox>
#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitMindwickQrc() { Q_INIT_RESOURCE(mindwick); }

namespace mindwick {

void InitAppResources() {
  static std::once_flag once;
  std::call_once(once, InitMindwickQrc);
}

QIcon LoadAppIcon(int id) {
  InitAppResources();
  const QString path = QStringLiteral(":/icons/%1.svg").arg(id);
  // A QIcon made from a missing file's name is not null, so the file is tested first: 128 needs
  // ":/icons/128.svg".
  if (!QFile::exists(path)) return QIcon();
  return QIcon(path);
}

void ShowWarningBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kAppTitle), text, QMessageBox::Ok,
                  parent);
  box.setWindowModality(Qt::WindowModal);
  box.exec();
}

}  // namespace mindwick
