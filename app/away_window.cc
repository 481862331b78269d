/*
 * Lists missed alarms in one modeless window. The constructor copies the alarms into a two-column
 * list and keeps only pointers to the settings and the sound player, which Open reads later. Open
 * is called once the window is built: it places and shows it, then sounds the alarm.
 */
#include "app/away_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/app_info.h"
#include "ui/popup_stacking.h"

namespace mindwick {

AwayWindow::AwayWindow(const std::vector<Alarm>& missed, const Settings* settings,
                       SoundPlayer* sound, QWidget* parent)
    : QDialog(parent), settings_(settings), sound_(sound) {
  // Closing deletes the window, so it must be created with new and its pointer not used
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  // Like the alarm popups: it opens without taking the keyboard, in a free
  // place, and stays above the reminder list.
  setAttribute(Qt::WA_ShowWithoutActivating);
  MarkKeptAbove(this);
  setWindowTitle(QString::fromLatin1(kAppTitle));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(tr(kAwayTitle), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);

  list_ = new QTreeWidget(this);
  list_->setColumnCount(2);
  list_->setHeaderLabels({tr("Due"), tr("Message")});
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setWordWrap(true);
  // A screen reader names the list by its heading.
  list_->setAccessibleName(heading->text());
  for (const Alarm& alarm : missed) {
    // Giving the list as parent appends the item, so the rows keep the order of missed.
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0,
                  QString::fromUtf8(alarm.when.data(), static_cast<qsizetype>(alarm.when.size())));
    item->setText(
        1, QString::fromUtf8(alarm.message.data(), static_cast<qsizetype>(alarm.message.size())));
    // The tooltip holds the whole message, even where the column cuts it short.
    item->setToolTip(1, item->text(1));
  }
  // Measured after the rows are in, so the column fits the due times and not just its heading.
  list_->resizeColumnToContents(0);
  list_->header()->setStretchLastSection(true);
  layout->addWidget(list_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // accept() also deletes the window, as the delete-on-close attribute is set.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  resize(520, 260);
}

AlarmSound AwayWindow::Open() {
  PlaceKeptAbove(this);
  show();
  raise();
  const AlarmSound played =
      PlayAlarmSound(sound_, settings_->PlaySoundFile.load() != 0, settings_->SoundFile);
  // With nothing played, the system beep still makes the window heard.
  if (played == AlarmSound::kNothing) QApplication::beep();
  return played;
}

}  // namespace mindwick
