// clipboard_text: prints the text on the X clipboard, for the tests that
// read what a window shows by copying it, as a user would.
// clipboard_text TEXT: puts TEXT (UTF-8) on the X clipboard and holds it
// there until another program takes the clipboard, for the tests that
// paste as a user would.
#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (argc > 1) {
    clipboard->setText(QString::fromUtf8(argv[1]));
    QObject::connect(clipboard, &QClipboard::dataChanged, &application, &QGuiApplication::quit);
    return application.exec();
  }
  const QByteArray text = clipboard->text().toLatin1();
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  return 0;
}
