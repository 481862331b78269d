#include "app/exit_confirm_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "app/app_info.h"
#include "ui/dialog_units.h"
#include "ui/text_fit.h"

namespace mindwick {

ExitConfirmDialog::ExitConfirmDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromLatin1(kAppTitle));
  const DialogLayout layout(this);
  layout.SetClientSize(179, 60);

  auto* text =
      new QLabel(tr("The program needs to be running in order to perform properly.  Are you sure "
                    "you want to exit? It is recommended that you choose 'No'."),
                 this);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout.Place(text, kTextId, 7, 7, 165, 28);

  auto* yes = new QPushButton(tr("Yes"), this);
  layout.Place(yes, kYesId, 33, 39, 50, 14);
  connect(yes, &QPushButton::clicked, this, [this] { done(1); });

  auto* no = new QPushButton(tr("No"), this);
  layout.Place(no, kNoId, 96, 39, 50, 14);
  connect(no, &QPushButton::clicked, this, [this] { done(0); });
  // The text recommends No: Return and the focus start on it, so a hurried
  // key press keeps the program running.
  no->setDefault(true);
  no->setFocus();
  FitToTexts(this);
}

}  // namespace mindwick
