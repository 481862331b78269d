#include "ui/dialog_host.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace mindwick {
namespace {

class QtDialogHost : public DialogHost {
 public:
  int ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                  MessageButtons buttons) override {
    QMessageBox box(
        icon == MessageIcon::kQuestion ? QMessageBox::Question : QMessageBox::Warning,
        QString::fromLatin1(kMessageCaption), text,
        buttons == MessageButtons::kYesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
        parent);
    switch (box.exec()) {
      case QMessageBox::Yes:
        return kAnswerYes;
      case QMessageBox::No:
        return kAnswerNo;
      default:
        return buttons == MessageButtons::kYesNo ? kAnswerNo : kAnswerOk;
    }
  }

  // Modal to the dialog that opened it only, as the list dialog itself is
  // to its own window, so the tray menu goes on working meanwhile.
  int RunModal(QDialog* dialog) override {
    if (dialog->parentWidget() != nullptr) dialog->setWindowModality(Qt::WindowModal);
    return dialog->exec();
  }

  std::optional<QColor> ChooseColor(QWidget* parent, const QColor& current) override {
    QColor chosen = QColorDialog::getColor(current, parent);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
  }

  std::optional<QString> ChooseSoundFile(QWidget* parent) override {
    QFileDialog chooser(parent);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilter(SoundFileFilter());
    // The desktop's own sounds are the likeliest choice.
    if (QDir(QLatin1String(kDesktopSounds)).exists()) {
      chooser.setDirectory(QLatin1String(kDesktopSounds));
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    return chooser.selectedFiles().first();
  }
};

}  // namespace

QString SoundFileFilter() {
  // What the sound player (libcanberra) plays: WAV and Ogg Vorbis, whose
  // desktop sounds end in .oga.
  return QCoreApplication::translate("mindwick::DialogHost", "Sound files (*.wav *.oga *.ogg)");
}

DialogHost* DialogHost::Default() {
  static QtDialogHost host;
  return &host;
}

DialogHost* HostOf(const DialogContext& context) {
  return context.host != nullptr ? context.host : DialogHost::Default();
}

SystemTime NowOf(const DialogContext& context) {
  if (context.clock != nullptr) return context.clock->Now();
  SystemClock clock;
  return clock.Now();
}

}  // namespace mindwick
