#include "GermanQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QStringList InstallGermanQtTexts() {
  // A desktop's native dialogs speak the desktop's language; Qt's own ones speak ours.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  QStringList loaded;
  for (const char* catalogue : {"qtbase_de", "qscintilla_de"}) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLatin1String(catalogue), dir) && QCoreApplication::installTranslator(translator))
      loaded << QLatin1String(catalogue);
    else
      delete translator;
  }
  return loaded;
}
