/*
 * Builds a fixed dialog from positions in dialog units. The constructor creates the labels, the
 * icon and the button, places each through one DialogLayout, and then fits the window to its
 * texts. Each showing also brings the dialog to the front with the keyboard focus.
 */
#include "app/about_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/app_info.h"
#include "ui/dialog_units.h"
#include "ui/text_fit.h"

namespace mindwick {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About Mindwick"));
  const DialogLayout layout(this);
  layout.SetClientSize(195, 58);

  auto* icon = new QLabel(this);
  layout.Place(icon, kIconId, 11, 10, 21, 20);
  const QRect icon_rect = layout.Rect(11, 10, 21, 20);
  // The icon is square but its place is 21 by 20 units, so the shorter side in pixels decides the
  // size.
  const int side = std::min(icon_rect.width(), icon_rect.height());
  icon->setPixmap(LoadAppIcon(kIconNormal).pixmap(side, side));

  auto* product =
      new QLabel(tr("Mindwick!, Version %1").arg(QString::fromLatin1(kVersionText)), this);
  layout.Place(product, kProductId, 40, 10, 95, 8);

  const QString lines[] = {
      tr("A reminder clock for the tray."),
      tr("Pops up each reminder when due."),
      tr("Double-click the clock to edit."),
  };
  const int line_ids[] = {kLine1Id, kLine2Id, kLine3Id};
  const int line_tops[] = {21, 32, 44};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(lines[i], this);
    layout.Place(label, line_ids[i], 40, line_tops[i], 150, 8);
  }

  auto* ok = new QPushButton(tr("&Ok"), this);
  layout.Place(ok, kOkId, 138, 7, 50, 14);
  ok->setDefault(true);
  // The result 1 equals QDialog::Accepted, so exec() tells Ok from Escape, which gives 0.
  connect(ok, &QPushButton::clicked, this, [this] { done(1); });
  FitToTexts(this);
}

void AboutDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  raise();
  activateWindow();
}

}  // namespace mindwick
