/*
 * Maps an errno value to a short German cause for file messages: the common file and descriptor
 * errors get fixed wording, and any other value falls back to the C library's description.
 */
#include "IoText.h"

#include <cerrno>
#include <cstring>

namespace kalvor {

std::string CauseText(int err) {
  switch (err) {
    case ENOENT: return "Datei oder Verzeichnis nicht gefunden";
    case EACCES:
    case EPERM: return "Zugriff verweigert";
    case EISDIR: return "ist ein Verzeichnis";
    case ENOTDIR: return "ein Teil des Pfades ist kein Verzeichnis";
    case ENOSPC: return "kein Platz mehr auf dem Datenträger";
    case EDQUOT: return "Speicherkontingent überschritten";
    case EROFS: return "Dateisystem ist schreibgeschützt";
    case EIO: return "Ein-/Ausgabefehler";
    case EFBIG: return "Datei zu groß";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case ENAMETOOLONG: return "Dateiname zu lang";
    case ELOOP: return "zu viele symbolische Verknüpfungen";
    case ESPIPE: return "keine gewöhnliche Datei";
    // Any value not listed, including 0, gets strerror's text, so its language is not fixed by
    // this function.
    default: return std::strerror(err);
  }
}

}  // namespace kalvor
