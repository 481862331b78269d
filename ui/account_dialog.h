// AccountDialog ("Calendar server"): the calendar server account the
// reminders are synchronised with: its address, user name and password,
// the calendar, plain http, and the minutes between two syncs. "Find
// calendars" lists the calendars of the account's home on a worker thread
// (ui/calendar_lookup.h) while the dialog stays responsive; a home without
// one offers to make "Mindwick". Ok checks the address, keeps the password
// in the desktop's secret store, or, where none runs and the user ticks
// it, in a file beside the settings that its owner alone may read; never in
// mindwick.ini. It then writes the account's settings and the settings
// file as the options dialog does, and sends AccountChanged when anything
// changed. "Remove account" forgets the account and its password. Escape
// and Cancel change nothing. UI thread only.
#ifndef MINDWICK_UI_ACCOUNT_DIALOG_H_
#define MINDWICK_UI_ACCOUNT_DIALOG_H_

#include <QDialog>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <string>

#include "ui/dialog_context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace mindwick {

struct LookupAnswer;
struct LookupAccount;

// Where the password file goes: beside the settings file.
std::string PasswordFilePath(const std::string& ini_path);

class AccountDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kUrlId = 1201;
  static constexpr int kUserId = 1202;
  static constexpr int kPasswordId = 1203;
  static constexpr int kCalendarId = 1204;
  static constexpr int kFindId = 1205;
  static constexpr int kCreateId = 1206;
  static constexpr int kStatusId = 1207;
  static constexpr int kAllowHttpId = 1208;
  static constexpr int kMinutesId = 1209;
  static constexpr int kPasswordFileId = 1210;
  static constexpr int kRemoveId = 1211;
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;

  explicit AccountDialog(const DialogContext& context, QWidget* parent = nullptr);
  ~AccountDialog() override;  // ends a lookup still running

  void accept() override;  // Ok: check, store the password and the settings
  void FindClicked();
  void CreateClicked();
  void RemoveClicked();
  // Whether a question to the server is still out (tests wait for it).
  bool Looking() const { return lookup_ != nullptr; }

 signals:
  // The account was stored or removed; the program restarts its syncs.
  void AccountChanged();

 private:
  // The address as typed, when it is one the sync may use; else false with
  // the reason shown.
  bool CheckAddress(QUrl* url);
  bool BuildLookup(LookupAccount* account);
  void SetLooking(QThread* lookup, const QString& status);
  void ListAnswered(const LookupAnswer& answer);
  void MakeAnswered(const LookupAnswer& answer);
  bool StorePassword(const QString& user, const QString& host, bool* changed);
  void Refuse(const QString& why);
  bool Save();

  DialogContext context_;
  Settings* settings_;
  QLineEdit* url_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* password_ = nullptr;
  QComboBox* calendar_ = nullptr;
  QPushButton* find_ = nullptr;
  QPushButton* create_ = nullptr;
  QLabel* status_ = nullptr;
  QCheckBox* allow_http_ = nullptr;
  QSpinBox* minutes_ = nullptr;
  QCheckBox* password_file_ = nullptr;
  QPushButton* remove_ = nullptr;
  QUrl home_;                 // the home the last listing found, where Create makes one
  QPointer<QThread> lookup_;  // the question out, or null
};

}  // namespace mindwick

#endif  // MINDWICK_UI_ACCOUNT_DIALOG_H_
