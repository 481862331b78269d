// The calendar server dialog on the offscreen platform, against a Radicale
// started on a free 127.0.0.1 port for the cases that ask a server. The
// session bus is pointed at nothing, so no secret store answers and the
// user's own keyring is never touched: the password goes to the file
// beside the settings, as the dialog offers then.
#include "ui/account_dialog.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <fstream>
#include <memory>

#include "sync/dav_client.h"
#include "sync/discovery.h"
#include "sync/password_store.h"
#include "tests/ui_test_support.h"
#include "ui/options_dialog.h"

namespace mindwick {
namespace {

using Dialog = AccountDialog;

bool UnderKeyring() {
  const char* mode = std::getenv("MINDWICK_SECRET_STORE");
  return mode != nullptr && std::string(mode) == "keyring";
}

// Radicale with the one user ann:secret, its storage in the test's folder.
class Radicale {
 public:
  explicit Radicale(const std::filesystem::path& dir) {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return;
    port_ = probe.serverPort();
    probe.close();
    const std::string users = (dir / "users").string();
    std::ofstream(users) << "ann:secret\n";
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(QString::fromStdString((dir / "radicale.log").string()));
    process_.start(
        QStringLiteral("radicale"),
        {"-C", "/dev/null", "--server-hosts", QStringLiteral("127.0.0.1:%1").arg(port_),
         "--auth-type", "htpasswd", "--auth-htpasswd-filename", QString::fromStdString(users),
         "--auth-htpasswd-encryption", "plain", "--auth-delay", "0", "--rights-type", "owner_only",
         "--storage-filesystem-folder", QString::fromStdString((dir / "collections").string())});
    // Up when it takes a connection; a bound on the wait, not a measure.
    ready_ = process_.waitForStarted(20000) &&
             QTest::qWaitFor(
                 [&] {
                   QTcpSocket socket;
                   socket.connectToHost(QHostAddress::LocalHost, port_);
                   return socket.waitForConnected(1000);
                 },
                 20000);
  }
  ~Radicale() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(10000)) {
      process_.kill();
      process_.waitForFinished(10000);
    }
  }

  bool Ready() const { return ready_; }
  QString Url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

 private:
  QProcess process_;
  quint16 port_ = 0;
  bool ready_ = false;
};

class AccountDialogTest : public ReminderTableFixture {
 protected:
  void SetUp() override {
    // Before the first use of the session bus in this process. Under
    // tests/sync/secret_store.sh the private bus with its keyring stays.
    if (!UnderKeyring()) {
      setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/mindwick-test-bus", 1);
    }
    ReminderTableFixture::SetUp();
    ini_ = (dir_ / "mindwick.ini").string();
    context_.ini_path = ini_;
  }

  std::unique_ptr<Dialog> Open() {
    auto dialog = std::make_unique<Dialog>(context_);
    QObject::connect(dialog.get(), &Dialog::AccountChanged, [this] { ++changes_; });
    dialog->show();
    return dialog;
  }
  static void Fill(Dialog* d, const QString& url, const QString& user, const QString& password) {
    Control<QLineEdit>(d, Dialog::kUrlId)->setText(url);
    Control<QLineEdit>(d, Dialog::kUserId)->setText(user);
    Control<QLineEdit>(d, Dialog::kPasswordId)->setText(password);
  }
  // Presses a button that asks the server and waits for the answer; the
  // bound only keeps a lost answer from hanging the test.
  static void Ask(Dialog* d, int id) {
    Click(d, id);
    EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Looking(); }, 60000));
  }
  static QString Status(Dialog* d) { return Control<QLabel>(d, Dialog::kStatusId)->text(); }
  static QStringList Calendars(Dialog* d) {
    QStringList names;
    auto* combo = Control<QComboBox>(d, Dialog::kCalendarId);
    for (int i = 0; i < combo->count(); ++i) names << combo->itemText(i);
    return names;
  }
  std::string Ini() const {
    std::ifstream in(ini_);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string PasswordFile() const { return (dir_ / "mindwick-sync.password").string(); }

  std::string ini_;
  int changes_ = 0;
};

TEST_F(AccountDialogTest, FindListsTheCalendarsAndCreateMakesMindwickWhenThereIsNone) {
  Radicale server(dir_);
  ASSERT_TRUE(server.Ready());
  auto d = Open();

  Fill(d.get(), server.Url(), QStringLiteral("ann"), QStringLiteral("wrong"));
  Ask(d.get(), Dialog::kFindId);
  EXPECT_TRUE(Status(d.get()).contains(QStringLiteral("refused the user name or password")))
      << Status(d.get()).toStdString();

  Control<QLineEdit>(d.get(), Dialog::kPasswordId)->setText(QStringLiteral("secret"));
  auto* create = Control<QPushButton>(d.get(), Dialog::kCreateId);
  EXPECT_FALSE(create->isEnabled());
  Ask(d.get(), Dialog::kFindId);
  EXPECT_TRUE(Calendars(d.get()).isEmpty());
  EXPECT_TRUE(Status(d.get()).contains(QStringLiteral("no calendar")))
      << Status(d.get()).toStdString();
  ASSERT_TRUE(create->isEnabled());
  Ask(d.get(), Dialog::kCreateId);
  EXPECT_EQ(Calendars(d.get()), QStringList{QStringLiteral("Mindwick")});
  EXPECT_FALSE(create->isEnabled());

  // The server has it now, and a listing shows it beside another one.
  DavClient client({QUrl(server.Url()), QStringLiteral("ann"), QStringLiteral("secret")});
  QUrl home;
  QList<ListedCalendar> listed;
  QString error;
  ASSERT_TRUE(ListCalendars(&client, &home, &listed, &error)) << error.toStdString();
  ASSERT_EQ(listed.size(), 1);
  EXPECT_EQ(listed[0].display_name, QStringLiteral("Mindwick"));
  FoundCalendar work;
  ASSERT_TRUE(MakeCalendar(&client, home, QStringLiteral("Work & Play"), &work, &error))
      << error.toStdString();
  EXPECT_TRUE(work.url.path().endsWith(QStringLiteral("/workplay/")));
  Ask(d.get(), Dialog::kFindId);
  QStringList names = Calendars(d.get());
  names.sort();
  EXPECT_EQ(names, (QStringList{QStringLiteral("Mindwick"), QStringLiteral("Work & Play")}));
  EXPECT_EQ(Control<QComboBox>(d.get(), Dialog::kCalendarId)->currentText(),
            QStringLiteral("Mindwick"));
  EXPECT_EQ(changes_, 0);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(AccountDialogTest, OkKeepsThePasswordInItsOwnFileWhenNoSecretStoreRunsAndNeverInTheIni) {
  Radicale server(dir_);
  ASSERT_TRUE(server.Ready());
  int hooked = 0;
  context_.account_changed = [&] { ++hooked; };
  // Reached from the options dialog's button.
  int years = 0;
  OptionsDialog options(nullptr, &years, context_);
  options.show();
  host_.steps.push_back([&](QDialog* dialog) {
    auto* d = qobject_cast<Dialog*>(dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Control<QCheckBox>(d, Dialog::kPasswordFileId)->isVisible());
    EXPECT_FALSE(Control<QPushButton>(d, Dialog::kRemoveId)->isEnabled());
    Fill(d, server.Url(), QStringLiteral("ann"), QStringLiteral("secret"));
    Control<QComboBox>(d, Dialog::kCalendarId)->setCurrentText(QStringLiteral("Work"));
    Control<QSpinBox>(d, Dialog::kMinutesId)->setValue(5);
    Click(d, Dialog::kOkId);
    // No store: said, the file offered, nothing kept yet.
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_TRUE(host_.messages[0].text.contains(QStringLiteral("No secret store")));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(settings_.SyncUrl.empty());
    auto* file_box = Control<QCheckBox>(d, Dialog::kPasswordFileId);
    ASSERT_TRUE(file_box->isVisible());
    file_box->setChecked(true);
    Click(d, Dialog::kOkId);
    EXPECT_FALSE(d->isVisible());
  });
  Click(&options, OptionsDialog::kCalendarServerId);
  EXPECT_EQ(hooked, 1);
  EXPECT_EQ(settings_.SyncUrl, server.Url().toStdString());
  EXPECT_EQ(settings_.SyncUser, "ann");
  EXPECT_EQ(settings_.SyncCalendar, "Work");
  EXPECT_EQ(settings_.SyncMinutes.load(), 5);
  EXPECT_EQ(settings_.SyncAllowHttp.load(), 0);
  EXPECT_EQ(settings_.SyncPasswordFile, PasswordFile());
  std::string password, why;
  ASSERT_TRUE(ReadPasswordFile(PasswordFile(), &password, &why)) << why;
  EXPECT_EQ(password, "secret");
  struct stat st {};
  ASSERT_EQ(::stat(PasswordFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string ini = Ini();
  EXPECT_NE(ini.find("SyncUser=ann"), std::string::npos) << ini;
  EXPECT_NE(ini.find("SyncMinutes=5"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("secret"), std::string::npos) << ini;

  // Opened again: the field stays empty and Find uses the stored password.
  {
    auto d = Open();
    EXPECT_TRUE(Control<QLineEdit>(d.get(), Dialog::kPasswordId)->text().isEmpty());
    EXPECT_TRUE(Control<QCheckBox>(d.get(), Dialog::kPasswordFileId)->isChecked());
    Ask(d.get(), Dialog::kFindId);
    EXPECT_TRUE(Status(d.get()).contains(QStringLiteral("no calendar")))
        << Status(d.get()).toStdString();
    // Ok without a change keeps everything and tells nobody.
    Click(d.get(), Dialog::kOkId);
    EXPECT_EQ(changes_, 0);
    EXPECT_EQ(settings_.SyncPasswordFile, PasswordFile());
  }
  // Removed: the settings forget it, its password file goes.
  {
    auto d = Open();
    host_.answers.push_back(kAnswerYes);
    Click(d.get(), Dialog::kRemoveId);
    EXPECT_EQ(changes_, 1);
    EXPECT_TRUE(settings_.SyncUrl.empty());
    EXPECT_TRUE(settings_.SyncPasswordFile.empty());
    EXPECT_FALSE(std::filesystem::exists(PasswordFile()));
    EXPECT_NE(Ini().find("SyncUrl=\n"), std::string::npos) << Ini();
  }
}

TEST_F(AccountDialogTest, WithASecretStoreOkKeepsThePasswordThereAndRemoveForgetsIt) {
  if (!UnderKeyring()) GTEST_SKIP() << "needs tests/sync/secret_store.sh";
  const QString key = SecretKey(QStringLiteral("ann"), QStringLiteral("127.0.0.1"));
  // The password lived in the dialog's own file before.
  std::string why;
  ASSERT_TRUE(WritePasswordFile(PasswordFile(), "old", &why)) << why;
  settings_.SyncUrl = "http://127.0.0.1:5232/";
  settings_.SyncUser = "ann";
  settings_.SyncPasswordFile = PasswordFile();
  {
    auto d = Open();
    auto* file_box = Control<QCheckBox>(d.get(), Dialog::kPasswordFileId);
    ASSERT_TRUE(file_box->isChecked());
    file_box->setChecked(false);
    Control<QLineEdit>(d.get(), Dialog::kPasswordId)->setText(QStringLiteral("new one"));
    Click(d.get(), Dialog::kOkId);
    EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text.toStdString();
    EXPECT_FALSE(d->isVisible());
  }
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(settings_.SyncPasswordFile.empty());
  EXPECT_FALSE(std::filesystem::exists(PasswordFile())) << "the copy in the file went";
  EXPECT_EQ(ReadSecret(key).password, QStringLiteral("new one"));
  EXPECT_EQ(Ini().find("new one"), std::string::npos) << Ini();
  {
    auto d = Open();
    host_.answers.push_back(kAnswerYes);
    Click(d.get(), Dialog::kRemoveId);
  }
  const SecretResult gone = ReadSecret(key);
  EXPECT_FALSE(gone.ok);
  EXPECT_FALSE(gone.no_store);
  EXPECT_TRUE(settings_.SyncUrl.empty());
}

TEST_F(AccountDialogTest, OkRefusesAnAddressTheSyncCannotUseAndSaysWhy) {
  struct Case {
    const char* url;
    bool allow_http;
    const char* said;  // the reason shown
  } cases[] = {
      {"http://dav.example.org/", false, "unencrypted to dav.example.org"},
      {"http://192.168.1.5:5232/", false, "unencrypted"},
      {"ftp://dav.example.org/", false, "must begin with https://"},
      {"dav.example.org", false, "must begin with https://"},
      {"https://", false, "must begin with https://"},
      {"https://ann:secret@dav.example.org/", false, "their own fields"},
      {"https://dav.example.org/very/long/path", false, "at most 1023 characters"},
      // Accepted addresses get as far as the password.
      {"http://dav.example.org/", true, "Enter the password"},
      {"http://127.0.0.1:5232/", false, "Enter the password"},
      {"https://dav.example.org/", false, "Enter the password"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    host_.messages.clear();
    auto d = Open();
    QString url = QString::fromUtf8(c.url);
    if (url.endsWith(QStringLiteral("/long/path"))) url += QString(1024, QLatin1Char('x'));
    Fill(d.get(), url, QStringLiteral("ann"), QString());
    Control<QCheckBox>(d.get(), Dialog::kAllowHttpId)->setChecked(c.allow_http);
    Click(d.get(), Dialog::kOkId);
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_TRUE(host_.messages[0].text.contains(QString::fromUtf8(c.said)))
        << host_.messages[0].text.toStdString();
    EXPECT_EQ(Status(d.get()), host_.messages[0].text);
    EXPECT_TRUE(d->isVisible());
    const std::string said = c.said;
    if (said.rfind("Enter", 0) != 0 && said.find("at most") == std::string::npos) {
      // Find keeps the address's rules before any request.
      Click(d.get(), Dialog::kFindId);
      EXPECT_FALSE(d->Looking());
      EXPECT_EQ(host_.messages.size(), 2u);
    }
  }
  EXPECT_TRUE(settings_.SyncUrl.empty());
  EXPECT_FALSE(std::filesystem::exists(ini_));
  EXPECT_EQ(changes_, 0);
}

TEST_F(AccountDialogTest, ClosingWhileAServerSaysNothingEndsTheLookupAtOnce) {
  // A server that takes the connection and never answers.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  auto d = Open();
  Fill(d.get(), QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()),
       QStringLiteral("ann"), QStringLiteral("secret"));
  Click(d.get(), Dialog::kFindId);
  ASSERT_TRUE(d->Looking());
  EXPECT_EQ(Status(d.get()), QStringLiteral("Looking\u2026"));
  EXPECT_FALSE(Control<QPushButton>(d.get(), Dialog::kFindId)->isEnabled());
  QTest::qWait(50);  // the dialog goes on taking events meanwhile
  EXPECT_TRUE(d->Looking());
  d.reset();  // returns: the lookup's request is dropped, its thread joined
  EXPECT_TRUE(host_.messages.empty());
}

}  // namespace
}  // namespace mindwick
