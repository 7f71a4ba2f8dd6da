/*
 * Registers two font files with Qt's font database once per process, through a function-local
 * static, skipping any that is absent.
 */
#include "ui/Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace quillimer {

void AddCompanionFonts() {
  static const bool added = [] {
    for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
      if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
    return true;
  }();
  (void)added;
}

}  // namespace quillimer
