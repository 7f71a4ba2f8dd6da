#include <QApplication>

#include "model/Random.h"
#include "ui/Icons.h"
#include "ui/QtTranslations.h"
#include "ui/SingleInstance.h"
#include "ui/fMines9.h"

int main(int argc, char* argv[]) {
  // The tiles are pixel art: a screen scaled by 1.5 would draw their pixels
  // unevenly, so the scale is rounded to a whole factor.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  quillimer::InstallQtTranslations(app);
  QApplication::setWindowIcon(quillimer::WindowIcon());
  quillimer::fMines9 window(quillimer::ClockSeed());
  // The last step of starting: only one copy runs, and a second one ends
  // here, silently, before its window shows.
  quillimer::SingleInstance instance;
  if (!instance.TryAcquire()) return 0;
  window.show();
  return QApplication::exec();
}
