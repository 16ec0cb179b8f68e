// Qt's own texts (standard buttons, file, print, font and colour dialogs) in German, whatever the desktop's language.
#pragma once

#include <QStringList>

/// Installs Qt's German translations (qtbase, QScintilla) on the running application and makes every
/// dialog Qt's own, so none comes from the desktop in its language. Returns the catalogues it loaded.
QStringList InstallGermanQtTexts();
