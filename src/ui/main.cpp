#include <QApplication>

#include "ui/Icons.h"
#include "ui/fMines9.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(quillimer::WindowIcon());
  quillimer::fMines9 window;
  window.show();
  return QApplication::exec();
}
