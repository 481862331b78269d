#include "ui/table_failure.h"

#include <QCoreApplication>
#include <filesystem>

#include "table/error_text.h"
#include "table/table_file.h"
#include "ui/dialog_host.h"

namespace mindwick {

QString TableFailureText(const char* what, const TableFile& table) {
  return QCoreApplication::translate("mindwick::TableFailure", what) + QStringLiteral("\n") +
         QString::fromLocal8Bit(FailureText(table).c_str());
}

QString TableUnreadableText(const std::string& table_path, const TableFile& table) {
  const std::string name = std::filesystem::path(table_path).filename().string();
  return QCoreApplication::translate("mindwick::TableFailure", "Mindwick cannot read %1:\n%2",
                                     "%1 the file name, %2 why")
      .arg(QString::fromStdString(name), QString::fromLocal8Bit(FailureText(table).c_str()));
}

void ShowTableFailure(const DialogContext& context, QWidget* parent, const QString& text) {
  HostOf(context)->ShowMessage(parent, text, MessageIcon::kExclamation, MessageButtons::kOk);
}

}  // namespace mindwick
