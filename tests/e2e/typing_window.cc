// Test helper for the focus run: a plain window with one line edit, titled
// "Typing here", standing in for the editor a user types in. Every change
// of its text is written to the file named on the command line, so the run
// can tell which keys reached it.
//   typing_window <text file>
#include <QApplication>
#include <QFile>
#include <QLineEdit>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  QLineEdit edit;
  edit.setWindowTitle(QStringLiteral("Typing here"));
  edit.resize(400, 40);
  QObject::connect(&edit, &QLineEdit::textChanged, [path](const QString& text) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text.toUtf8());
  });
  edit.show();
  return app.exec();
}
