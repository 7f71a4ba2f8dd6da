#pragma once

#include <QString>

class QCoreApplication;

namespace quillimer {

// Where the system's Qt keeps its translations.
QString QtTranslationsFolder();

// Qt's own texts (the file dialog's buttons and labels, standard buttons) in
// Simplified Chinese like the rest of the window, whatever the user's locale.
// Without the file in the folder Qt keeps its English texts. Returns whether
// they were loaded.
bool InstallQtTranslations(QCoreApplication& app, const QString& folder = QtTranslationsFolder());

}  // namespace quillimer
