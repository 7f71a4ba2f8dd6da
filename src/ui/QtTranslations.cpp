/*
 * Loads Qt's own Simplified Chinese texts from the given folder and installs them on the
 * application.
 */
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quillimer {

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool InstallQtTranslations(QCoreApplication& app, const QString& folder) {
  // Parented to the application so that an installed translator lasts as long as it does; one that
  // fails to load or install is deleted below.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_zh_CN"), folder) && QCoreApplication::installTranslator(translator)) {
    return true;
  }
  delete translator;
  return false;
}

}  // namespace quillimer
