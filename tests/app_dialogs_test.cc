// The about box, the exit question and the help window.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/about_dialog.h"
#include "app/exit_confirm_dialog.h"
#include "app/help_window.h"
#include "tests/qt_test_app.h"
#include "ui/dialog_units.h"
#include "ui/translations.h"

namespace mindwick {
namespace {

// Checks the program's small windows by building them for real and comparing texts, positions and
// return values, and checks which help page is picked for a context number. The modal dialogs are
// driven from inside their own event loop: an action is queued first, then exec() runs it and
// hands back the result to compare. The help tests write pages into temporary folders and compare
// the URL chosen, then load the bundled pages into a real window. The fixture holds no data, but
// the installed language outlasts a test, so the test that changes it sets English again.
class AppDialogsTest : public ::testing::Test {
 protected:
  // Qt needs its application object before a widget is constructed, and SetUp runs before each
  // test body builds one.
  void SetUp() override { EnsureTestApp(); }

  // Runs the dialog modally and clicks the button with this id once it shows.
  static int RunAndClick(QDialog* dialog, int button_id) {
    // Queued before exec(), because exec() blocks until the dialog closes. The zero timer fires
    // once that event loop runs, and naming the dialog as context drops the call if the dialog is
    // destroyed first.
    QTimer::singleShot(0, dialog, [dialog, button_id] {
      auto* button = FindControlAs<QPushButton>(dialog, button_id);
      ASSERT_NE(button, nullptr);
      QTest::mouseClick(button, Qt::LeftButton);
    });
    return dialog->exec();
  }
};

TEST_F(AppDialogsTest, AboutBoxShowsProductIconAndThreeLines) {
  AboutDialog about;
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Mindwick"));
  const DialogLayout layout(&about);
  EXPECT_EQ(about.size(), layout.Size(195, 58));
  auto* product = FindControlAs<QLabel>(&about, AboutDialog::kProductId);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->text(), QStringLiteral("Mindwick!, Version 1.1"));
  auto* icon = FindControlAs<QLabel>(&about, AboutDialog::kIconId);
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->pixmap().isNull());
  EXPECT_LT(icon->x(), product->x());
  // The two arrays pair up by index, so kLine2Id is expected at height 32 in layout units, not
  // pixels.
  const int tops[] = {21, 32, 44};
  const int ids[] = {AboutDialog::kLine1Id, AboutDialog::kLine2Id, AboutDialog::kLine3Id};
  for (int i = 0; i < 3; ++i) {
    auto* line = FindControlAs<QLabel>(&about, ids[i]);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->text().isEmpty());
    // Only the top left corner is compared, so the width and height of 1 are mere fillers.
    EXPECT_EQ(line->geometry().topLeft(), layout.Rect(40, tops[i], 1, 1).topLeft());
    // Each line fits its one-line box.
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width()) << i;
  }
  auto* ok = FindControlAs<QPushButton>(&about, AboutDialog::kOkId);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), QStringLiteral("&Ok"));
  EXPECT_TRUE(ok->isDefault());
  // x + width - 1 is the label's last pixel column: a label at 40 that is 100 wide ends at 139, so
  // the button must start at 140 or beyond.
  EXPECT_GT(ok->x(), product->x() + product->width() - 1);
  EXPECT_EQ(RunAndClick(&about, AboutDialog::kOkId), 1);
}

TEST_F(AppDialogsTest, ExitQuestionReturnsOneOnlyForYes) {
  {
    ExitConfirmDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mindwick!"));
    EXPECT_EQ(dialog.size(), DialogLayout(&dialog).Size(179, 60));
    auto* text = FindControlAs<QLabel>(&dialog, ExitConfirmDialog::kTextId);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(),
              QStringLiteral("The program needs to be running in order to perform properly.  Are "
                             "you sure you want to exit? It is recommended that you choose 'No'."));
    auto* yes = FindControlAs<QPushButton>(&dialog, ExitConfirmDialog::kYesId);
    auto* no = FindControlAs<QPushButton>(&dialog, ExitConfirmDialog::kNoId);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(yes->text(), QStringLiteral("Yes"));
    EXPECT_EQ(no->text(), QStringLiteral("No"));
    EXPECT_TRUE(no->isDefault());  // the text recommends No
    EXPECT_FALSE(yes->isDefault());
    EXPECT_GT(yes->y(), text->y());
    EXPECT_EQ(RunAndClick(&dialog, ExitConfirmDialog::kYesId), 1);
  }
  {
    // Each way of closing gets a fresh dialog, so no result or focus carries over from the run
    // before.
    ExitConfirmDialog dialog;
    EXPECT_EQ(RunAndClick(&dialog, ExitConfirmDialog::kNoId), 0);
  }
  {
    ExitConfirmDialog dialog;
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), 0);
  }
  {
    ExitConfirmDialog dialog;
    QTimer::singleShot(0, &dialog, [&dialog] {
      // An EXPECT, not an ASSERT, so that Return is still sent and exec() can end when the focus
      // is wrong.
      EXPECT_EQ(dialog.focusWidget(), FindControl(&dialog, ExitConfirmDialog::kNoId));
      QTest::keyClick(&dialog, Qt::Key_Return);  // the default button: No
    });
    EXPECT_EQ(dialog.exec(), 0);
  }
}

TEST_F(AppDialogsTest, HelpSourceChoosesBundledPageOrUserHtml) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString html = dir.filePath("my help.html");
  const QString hlp = dir.filePath("mindwick.hlp");
  // Both files get the same HTML, so the different answers for them below cannot come from their
  // content.
  for (const QString& path : {html, hlp}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><a name=\"context102\">x</a></body></html>");
  }
  struct Case {
    int context;
    QString help_file;
    QUrl expected;
  } cases[] = {
      {101, "", QUrl("qrc:/help/list.html")},
      {102, "", QUrl("qrc:/help/edit.html")},
      {103, "", QUrl("qrc:/help/options.html")},
      {999, "", QUrl("qrc:/help/list.html")},
      {102, hlp, QUrl("qrc:/help/edit.html")},                           // not HTML
      {103, dir.filePath("gone.html"), QUrl("qrc:/help/options.html")},  // missing
      {102, html,
       [&] {
         QUrl url = QUrl::fromLocalFile(html);
         // The context number becomes the anchor, 102 giving "context102". It is set apart from
         // the path because fromLocalFile would take a '#' as part of the file name.
         url.setFragment("context102");
         return url;
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HelpSourceFor(c.context, c.help_file.toStdString()), c.expected)
        << c.context << " " << c.help_file.toStdString();
  }
}

TEST_F(AppDialogsTest, InstalledPagesComeBeforeTheBundledOnesInTheUsersLanguage) {
  QTemporaryDir installed;
  ASSERT_TRUE(installed.isValid());
  for (const QString name : {"edit.html", "de/options.html"}) {
    // For "de/options.html" the path is "de", which must exist because opening a file does not
    // create its folder; for "edit.html" it is just ".".
    ASSERT_TRUE(QDir(installed.path()).mkpath(QFileInfo(name).path()));
    QFile page(installed.filePath(name));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>edited by the administrator</body></html>");
  }
  const struct {
    const char* language;
    int context;
    QUrl expected;
  } cases[] = {
      {"en", 102, QUrl::fromLocalFile(installed.filePath("edit.html"))},
      {"en", 103, QUrl("qrc:/help/options.html")},  // not installed: the program's own
      {"de", 103, QUrl::fromLocalFile(installed.filePath("de/options.html"))},
      // The installed English page does not stand in for the German one.
      {"de", 102, QUrl("qrc:/help/de/edit.html")},
      {"de", 101, QUrl("qrc:/help/de/list.html")},
  };
  for (const auto& c : cases) {
    // HelpSourceFor takes no language argument, so the language has to be installed before each
    // lookup.
    ASSERT_TRUE(InstallTranslations(QString::fromLatin1(c.language)));
    EXPECT_EQ(HelpSourceFor(c.context, "", installed.path()), c.expected)
        << c.language << " " << c.context;
  }
  // Back to English, since other tests in this program compare English texts.
  ASSERT_TRUE(InstallTranslations(QStringLiteral("en")));
  // The test programs run from the build tree, where nothing is installed.
  EXPECT_TRUE(InstalledHelpDir().endsWith("share/mindwick/help"));
}

TEST_F(AppDialogsTest, BundledPagesExistAndQuitClosesTheWindow) {
  HelpWindow help;
  EXPECT_FALSE(help.isVisible());
  help.Quit();  // nothing open: nothing happens
  // The same window is reused without closing it, so each pass also shows one page replacing
  // another.
  for (int context : {101, 102, 103}) {
    help.ShowContext(context, "");
    EXPECT_TRUE(help.isVisible());
    const QString text = help.Browser()->toPlainText();
    // Counts plain text without markup, so a page that is missing or nearly empty fails here.
    EXPECT_GT(text.size(), 400) << context;
    EXPECT_FALSE(help.Browser()->documentTitle().isEmpty()) << context;
  }
  help.Quit();
  EXPECT_FALSE(help.isVisible());
  // Escape closes it as it closes a dialog.
  help.ShowContext(101, "");
  QApplication::setActiveWindow(&help);
  // The key goes to the browser inside the window, not to the window itself, so Escape has to work
  // from there too.
  QTest::keyClick(help.Browser(), Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace mindwick
