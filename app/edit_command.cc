#include "app/edit_command.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_info.h"

namespace mindwick {

std::unique_ptr<QDialog> CreateListDialog(const DialogContext& /*context*/) {
  // Until the reminder list dialog is built in, an empty dialog stands in.
  auto dialog = std::make_unique<QDialog>();
  dialog->setWindowTitle(QStringLiteral("Mindwick Reminders"));
  auto* layout = new QVBoxLayout(dialog.get());
  layout->addWidget(new QLabel(QStringLiteral("The reminder list is not available yet.")));
  auto* ok = new QPushButton(QStringLiteral("&Ok"));
  ok->setObjectName(QStringLiteral("id1"));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog.get(), &QDialog::accept);
  layout->addWidget(ok);
  return dialog;
}

}  // namespace mindwick
