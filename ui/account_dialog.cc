/*
 * Edits the calendar account held in the Settings object that the dialog context points to. The
 * constructor fills the fields from it, and only Ok and Remove write to it. Find and Create build
 * a LookupAccount from the fields, start one worker lookup at a time through SetLooking, and get
 * the answer back on the UI thread. Ok runs a fixed sequence: check the address, check lengths,
 * store the password, overwrite the settings, write the file, then signal. The password step
 * compares against the old settings, so it has to run before they are overwritten.
 */
#include "ui/account_dialog.h"

#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "sync/dav_client.h"
#include "sync/password_store.h"
#include "ui/calendar_lookup.h"
#include "ui/dialog_host.h"
#include "ui/options_dialog.h"
#include "ui/template_layout.h"
#include "ui/text_fit.h"

namespace mindwick {
namespace {

constexpr int kMaxSyncMinutes = 24 * 60;
// The settings hold this name as an empty string: the constructor shows it for an empty
// SyncCalendar, and accept turns it back into an empty one.
const QString kDefaultCalendar = QStringLiteral("Mindwick");

// Gives an empty host for an empty address. Both sides of the host comparisons below pass through
// QUrl, so they are normalised the same way.
QString HostOfUrl(const std::string& url) { return QUrl(QString::fromStdString(url)).host(); }

}  // namespace

// Replaces whatever follows the last slash: "/home/u/a.ini" gives
// "/home/u/mindwick-sync.password", and a bare "a.ini" gives "./mindwick-sync.password". Callers
// test for an empty ini_path first, because that too would give a path in the current directory.
std::string PasswordFilePath(const std::string& ini_path) {
  const size_t slash = ini_path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : ini_path.substr(0, slash);
  return folder + "/mindwick-sync.password";
}

AccountDialog::AccountDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent), context_(context), settings_(context.settings) {
  setWindowTitle(tr("Calendar server"));
  DialogLayout layout(this);
  layout.SetClientSize(230, 183);

  auto* url_label = Place(layout, new QLabel(tr("Server &address:"), this), kNoId, 7, 9, 60, 8);
  url_ = Place(layout, new QLineEdit(this), kUrlId, 70, 7, 153, 12);
  url_->setPlaceholderText(QStringLiteral("https://dav.example.org/"));
  url_->setAccessibleName(tr("Server address"));
  url_label->setBuddy(url_);
  auto* user_label = Place(layout, new QLabel(tr("&User name:"), this), kNoId, 7, 25, 60, 8);
  user_ = Place(layout, new QLineEdit(this), kUserId, 70, 23, 100, 12);
  user_->setAccessibleName(tr("User name"));
  user_label->setBuddy(user_);
  auto* password_label = Place(layout, new QLabel(tr("&Password:"), this), kNoId, 7, 41, 60, 8);
  password_ = Place(layout, new QLineEdit(this), kPasswordId, 70, 39, 100, 12);
  password_->setEchoMode(QLineEdit::Password);
  password_->setAccessibleName(tr("Password"));
  password_label->setBuddy(password_);
  auto* calendar_label = Place(layout, new QLabel(tr("&Calendar:"), this), kNoId, 7, 57, 60, 8);
  calendar_ = Place(layout, new QComboBox(this), kCalendarId, 70, 55, 100, 12);
  calendar_->setEditable(true);
  // Text typed here is a calendar name in its own right; pressing Enter must not add it to the
  // list of calendars the server reported.
  calendar_->setInsertPolicy(QComboBox::NoInsert);
  calendar_->setAccessibleName(tr("Calendar"));
  calendar_label->setBuddy(calendar_);
  find_ = Place(layout, new QPushButton(tr("&Find calendars"), this), kFindId, 173, 54, 50, 14);
  create_ = Place(layout, new QPushButton(tr("Create \u201cMindwick\u201d"), this), kCreateId, 70,
                  71, 100, 14);
  // Stays off until a listing finds a home without calendars, since only then is there a home_ to
  // create one in.
  create_->setEnabled(false);
  status_ = Place(layout, new QLabel(this), kStatusId, 7, 89, 216, 20);
  status_->setWordWrap(true);
  status_->setAccessibleName(tr("State of the search"));
  allow_http_ = Place(layout, new QCheckBox(tr("Allow unencrypted co&nnection"), this),
                      kAllowHttpId, 7, 113, 216, 11);
  allow_http_->setAccessibleDescription(
      tr("Sends the password over plain http to a server that is not this computer"));
  auto* every_label = Place(layout, new QLabel(tr("Sync &every"), this), kNoId, 7, 130, 40, 8);
  minutes_ = Place(layout, new QSpinBox(this), kMinutesId, 50, 128, 30, 12);
  minutes_->setRange(kMinSyncMinutes, kMaxSyncMinutes);
  minutes_->setAccessibleName(tr("Sync every N minutes"));
  every_label->setBuddy(minutes_);
  Place(layout, new QLabel(tr("minutes"), this), kNoId, 84, 130, 60, 8);
  password_file_ =
      Place(layout, new QCheckBox(tr("&Keep the password in a file readable by you alone"), this),
            kPasswordFileId, 7, 145, 216, 11);
  remove_ = Place(layout, new QPushButton(tr("&Remove account"), this), kRemoveId, 7, 162, 60, 14);
  auto* ok = Place(layout, new QPushButton(tr("&Ok"), this), kOkId, 125, 162, 47, 14);
  auto* cancel = Place(layout, new QPushButton(tr("Cancel"), this), kCancelId, 176, 162, 47, 14);
  ok->setDefault(true);

  const bool stored = !settings_->SyncUrl.empty();
  url_->setText(QString::fromStdString(settings_->SyncUrl));
  user_->setText(QString::fromStdString(settings_->SyncUser));
  // The password itself is never loaded into the field. An empty field therefore means "keep the
  // stored one", which BuildLookup and StorePassword both rely on.
  if (stored) password_->setPlaceholderText(tr("(stored; type to change)"));
  const QString name = QString::fromStdString(settings_->SyncCalendar);
  calendar_->setCurrentText(name.isEmpty() ? kDefaultCalendar : name);
  allow_http_->setChecked(settings_->SyncAllowHttp.load() != 0);
  // The spin box clamps to the range set above, so a stored 5000 shows as 1440, and Ok would then
  // save 1440.
  minutes_->setValue(settings_->SyncMinutes.load());
  // The file is offered once the secret store is found missing, or shown
  // ticked when the password already lives in one.
  password_file_->setChecked(!settings_->SyncPasswordFile.empty());
  password_file_->setVisible(!settings_->SyncPasswordFile.empty());
  // The file's path is derived from ini_path, so without one there is nowhere to put it.
  password_file_->setEnabled(!context_.ini_path.empty());
  remove_->setEnabled(stored);

  connect(find_, &QPushButton::clicked, this, &AccountDialog::FindClicked);
  connect(create_, &QPushButton::clicked, this, &AccountDialog::CreateClicked);
  connect(remove_, &QPushButton::clicked, this, &AccountDialog::RemoveClicked);
  connect(ok, &QPushButton::clicked, this, &AccountDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &AccountDialog::reject);
  FitToTexts(this);
}

// The lookup's callback captures this, so the thread is joined before the members go. lookup_ is a
// QPointer and reads null once the thread has deleted itself.
AccountDialog::~AccountDialog() { EndLookup(lookup_); }

// The reason also stays in the status label after the message box is closed. Callers return right
// afterwards, which leaves the dialog open for a correction.
void AccountDialog::Refuse(const QString& why) {
  status_->setText(why);
  HostOf(context_)->ShowMessage(this, why, MessageIcon::kExclamation, MessageButtons::kOk);
}

// Fills *url even when it returns false, so callers use it only after true. "dav.example.org"
// parses as a relative URL without a scheme and is refused by the first test.
bool AccountDialog::CheckAddress(QUrl* url) {
  *url = QUrl(url_->text().trimmed(), QUrl::StrictMode);
  const QString scheme = url->scheme().toLower();
  if (!url->isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      url->host().isEmpty()) {
    Refuse(
        tr("The server address must begin with https:// (or http://) and name the server, as "
           "in https://dav.example.org/."));
    return false;
  }
  // A password in the address would be stored with it in mindwick.ini.
  if (!url->userInfo().isEmpty()) {
    Refuse(
        tr("Put the user name and the password in their own fields, not in the server "
           "address."));
    return false;
  }
  // The same rule the client keeps for every request, said before a
  // password is typed into a connection that would refuse it.
  if (scheme == QLatin1String("http") && !IsLoopbackHost(url->host()) &&
      !allow_http_->isChecked()) {
    Refuse(tr("The password would cross the network unencrypted to %1. Use an https:// address, "
              "or tick “Allow unencrypted connection” if you trust every network "
              "between you and the server.")
               .arg(url->host()));
    return false;
  }
  return true;
}

bool AccountDialog::BuildLookup(LookupAccount* account) {
  QUrl url;
  if (!CheckAddress(&url)) return false;
  account->dav.url = url;
  account->dav.user = user_->text().trimmed();
  account->dav.password = password_->text();
  account->dav.allow_http = allow_http_->isChecked();
  // An empty field stands for the stored password of the same account.
  account->use_stored = account->dav.password.isEmpty() && !settings_->SyncUrl.empty() &&
                        account->dav.user == QString::fromStdString(settings_->SyncUser) &&
                        url.host() == HostOfUrl(settings_->SyncUrl);
  // Left empty, this makes the worker read the password from the secret store instead.
  if (account->use_stored) account->password_file = settings_->SyncPasswordFile;
  return true;
}

// A thread marks a lookup as running, null marks it as answered. Create is switched off at the
// start but not switched on again here; the answer handlers decide that from the result.
void AccountDialog::SetLooking(QThread* lookup, const QString& status) {
  lookup_ = lookup;
  find_->setEnabled(lookup == nullptr);
  if (lookup != nullptr) create_->setEnabled(false);
  status_->setText(status);
}

void AccountDialog::FindClicked() {
  LookupAccount account;
  if (Looking() || !BuildLookup(&account)) return;
  // The answer is queued to this thread's event loop, so even a lookup that fails at once is
  // handled after SetLooking has recorded its thread.
  SetLooking(ListCalendarsLater(account, this, [this](const LookupAnswer& a) { ListAnswered(a); }),
             tr("Looking\u2026"));
}

void AccountDialog::ListAnswered(const LookupAnswer& answer) {
  if (!answer.ok) {
    SetLooking(nullptr, tr("The calendars could not be listed: %1").arg(answer.error));
    return;
  }
  home_ = answer.home;
  // Read before clear(), because emptying and refilling the list changes the combo's text.
  const QString wanted = calendar_->currentText();
  calendar_->clear();
  for (const ListedCalendar& c : answer.calendars) {
    calendar_->addItem(c.display_name, c.url);
  }
  if (answer.calendars.isEmpty() && !home_.isEmpty()) {
    calendar_->setCurrentText(wanted);
    SetLooking(nullptr, tr("The server has no calendar for reminders yet. Create one named "
                           "\u201cMindwick\u201d?"));
    create_->setEnabled(true);
    return;
  }
  // Keeps the name the user had if the server lists it, else takes the first entry: with
  // "Mindwick" wanted and "Home" and "Work" listed, findText gives -1 and "Home" is selected.
  const int at = calendar_->findText(wanted);
  calendar_->setCurrentIndex(at >= 0 ? at : 0);
  SetLooking(nullptr, tr("Calendars found: %1").arg(answer.calendars.size()));
}

void AccountDialog::CreateClicked() {
  LookupAccount account;
  if (Looking() || home_.isEmpty() || !BuildLookup(&account)) return;
  SetLooking(MakeCalendarLater(account, home_, kDefaultCalendar, this,
                               [this](const LookupAnswer& a) { MakeAnswered(a); }),
             tr("Making the calendar\u2026"));
}

void AccountDialog::MakeAnswered(const LookupAnswer& answer) {
  if (!answer.ok) {
    SetLooking(nullptr, tr("The calendar could not be made: %1").arg(answer.error));
    // SetLooking switched the button off when the request started; it comes back only after a
    // failure, so that the user can retry. After success it stays off.
    create_->setEnabled(true);
    return;
  }
  calendar_->addItem(kDefaultCalendar, answer.made.url);
  calendar_->setCurrentIndex(calendar_->count() - 1);
  SetLooking(nullptr, tr("The calendar \u201cMindwick\u201d was made."));
}

// Returns false with the reason already shown, and sets *changed only when a new password was
// stored. It must run while settings_ still describes the old account, whose user and host decide
// whether an empty field is acceptable and which old secret to delete.
bool AccountDialog::StorePassword(const QString& user, const QString& host, bool* changed) {
  const QString password = password_->text();
  const bool had_account = !settings_->SyncUrl.empty();
  const QString old_user = QString::fromStdString(settings_->SyncUser);
  const QString old_host = HostOfUrl(settings_->SyncUrl);
  const bool same_key = had_account && user == old_user && host == old_host;
  if (password.isEmpty()) {
    if (same_key) return true;  // the stored one stays
    Refuse(tr("Enter the password of this account."));
    return false;
  }
  const std::string own_file = context_.ini_path.empty() ? "" : PasswordFilePath(context_.ini_path);
  // Copied now because SyncPasswordFile is overwritten below, while the clean-up at the end still
  // needs the old location.
  const std::string old_file = settings_->SyncPasswordFile;
  // isHidden() reports whether the box itself was hidden, whereas isVisible() would also be false
  // while the dialog is not on screen.
  if (!password_file_->isHidden() && password_file_->isEnabled() && password_file_->isChecked()) {
    std::string why;
    if (!WritePasswordFile(own_file, password.toStdString(), &why)) {
      Refuse(tr("The password could not be written to\n%1: %2", "%1 the file, %2 why")
                 .arg(QString::fromStdString(own_file), QString::fromStdString(why)));
      return false;
    }
    settings_->SyncPasswordFile = own_file;
  } else {
    const SecretResult result = WriteSecret(SecretKey(user, host), password);
    if (result.no_store) {
      // Reveals the file option and keeps the dialog open; if the user ticks it, the next Ok takes
      // the file branch above.
      password_file_->setVisible(true);
      Refuse(context_.ini_path.empty()
                 ? tr("No secret store runs on this desktop, so the password cannot be kept. "
                      "Start one (such as GNOME Keyring) and press Ok again.")
                 : tr("No secret store runs on this desktop. Tick \u201cKeep the password in a "
                      "file readable by you alone\u201d to keep it in a file beside the "
                      "settings, or start a secret store (such as GNOME Keyring) and press Ok "
                      "again."));
      return false;
    }
    if (!result.ok) {
      Refuse(tr("The password could not be kept in the secret store: %1").arg(result.error));
      return false;
    }
    // Cleared only after the store has accepted the password. An empty path is how the other
    // methods know that the password is in the store.
    settings_->SyncPasswordFile.clear();
    // The password moved into the store: the copy in the file goes.
    if (!old_file.empty() && old_file == own_file) ::unlink(own_file.c_str());
  }
  // Another account's password is not left behind in the store.
  if (had_account && !same_key && old_file.empty()) DeleteSecret(SecretKey(old_user, old_host));
  *changed = true;
  return true;
}

bool AccountDialog::Save() { return WriteSettingsFile(context_, this); }

void AccountDialog::accept() {
  if (url_->text().trimmed().isEmpty()) {
    if (settings_->SyncUrl.empty()) {
      QDialog::accept();  // no account before, none now
      return;
    }
    Refuse(
        tr("Enter the server address, or press \u201cRemove account\u201d to stop "
           "synchronising."));
    return;
  }
  QUrl url;
  if (!CheckAddress(&url)) return;
  const QString user = user_->text().trimmed();
  // The settings file keeps at most kMaxSettingText bytes of each; a cut
  // one would name another server, user or calendar at the next start.
  for (const QString& text : {url.toString(), user, calendar_->currentText().trimmed()}) {
    // Measured in UTF-8 bytes, so "ü" counts as two. The test comes before StorePassword, so no
    // password is kept for an account that is then refused.
    if (text.toUtf8().size() > kMaxSettingText) {
      Refuse(tr("The server address, the user name and the calendar may have at most %1 "
                "characters each.")
                 .arg(kMaxSettingText));
      return;
    }
  }
  bool changed = false;
  if (!StorePassword(user, url.host(), &changed)) return;
  QString calendar = calendar_->currentText().trimmed();
  if (calendar == kDefaultCalendar) calendar.clear();
  const std::string new_url = url.toString().toStdString();
  const std::string new_user = user.toStdString();
  const std::string new_calendar = calendar.toStdString();
  const int minutes = minutes_->value();
  const int allow = allow_http_->isChecked() ? 1 : 0;
  // Compared before the assignments below, which would otherwise make every difference vanish. A
  // newly stored password has already set changed, even if all the other fields are the same.
  changed = changed || new_url != settings_->SyncUrl || new_user != settings_->SyncUser ||
            new_calendar != settings_->SyncCalendar || minutes != settings_->SyncMinutes.load() ||
            allow != settings_->SyncAllowHttp.load();
  settings_->SyncUrl = new_url;
  settings_->SyncUser = new_user;
  settings_->SyncCalendar = new_calendar;
  settings_->SyncMinutes.store(minutes);
  settings_->SyncAllowHttp.store(allow);
  Save();
  // Sent after the settings are updated, so a receiver that reads them sees the new account.
  if (changed) emit AccountChanged();
  QDialog::accept();
}

void AccountDialog::RemoveClicked() {
  if (settings_->SyncUrl.empty()) return;
  if (HostOf(context_)->ShowMessage(
          this,
          tr("Remove the calendar server account? The reminders stay on this computer; they are "
             "no longer synchronised."),
          MessageIcon::kQuestion, MessageButtons::kYesNo) != kAnswerYes) {
    return;
  }
  const std::string file = settings_->SyncPasswordFile;
  // The key is built from the saved user and address, not from the fields, which may have been
  // edited. This has to happen before the settings are cleared.
  if (file.empty()) {
    DeleteSecret(
        SecretKey(QString::fromStdString(settings_->SyncUser), HostOfUrl(settings_->SyncUrl)));
  } else if (!context_.ini_path.empty() && file == PasswordFilePath(context_.ini_path)) {
    // Only the file this dialog made; one the user named stays theirs.
    ::unlink(file.c_str());
  }
  settings_->SyncUrl.clear();
  settings_->SyncUser.clear();
  settings_->SyncCalendar.clear();
  settings_->SyncPasswordFile.clear();
  settings_->SyncAllowHttp.store(0);
  settings_->SyncMinutes.store(kDefaultSyncMinutes);
  Save();
  emit AccountChanged();
  // Calls the base class directly: this class's own accept() would read the fields again and could
  // save the account just removed.
  QDialog::accept();
}

}  // namespace mindwick
