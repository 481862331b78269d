// The yardstick of bench/footprint.sh: the smallest Qt program that does what
// Mindwick's shell must do at start, a tray icon drawn from an SVG file with
// a three-item menu, and nothing else.
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("minitray"));
  QApplication::setQuitOnLastWindowClosed(false);
  QMenu menu;
  menu.addAction(QStringLiteral("&Edit reminders"));
  menu.addAction(QStringLiteral("&About Mindwick..."));
  QObject::connect(menu.addAction(QStringLiteral("E&xit")), &QAction::triggered, &app,
                   &QApplication::quit);
  QSystemTrayIcon tray(QIcon(QString::fromLocal8Bit(argc > 1 ? argv[1] : "")));
  tray.setToolTip(QStringLiteral("minimal tray"));
  tray.setContextMenu(&menu);
  tray.show();
  return QApplication::exec();
}
