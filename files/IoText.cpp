/*
 * Maps an errno value to a German cause text by looking it up in a fixed table, and falls back to
 * the C library's strerror for codes the table lacks. ESPIPE stands for kNotRegular, so a source
 * that is not a regular file gets its own wording.
 */
#include "IoText.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace zoviv::files {
namespace {

// clang-format off
constexpr std::pair<int, const char*> kCauses[] = {
    {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
    {EACCES, "Zugriff verweigert"},
    {EPERM, "Zugriff verweigert"},
    {EISDIR, "ist ein Verzeichnis"},
    {ENOTDIR, "ein Teil des Pfades ist kein Verzeichnis"},
    {ENOSPC, "kein Platz mehr auf dem Datenträger"},
    {EDQUOT, "Speicherkontingent überschritten"},
    {EROFS, "Dateisystem ist schreibgeschützt"},
    {EIO, "Ein-/Ausgabefehler"},
    {EFBIG, "Datei zu groß"},
    {EMFILE, "zu viele offene Dateien"},
    {ENFILE, "zu viele offene Dateien"},
    {ENAMETOOLONG, "Dateiname zu lang"},
    {ELOOP, "zu viele symbolische Verknüpfungen"},
    {EPIPE, "der Empfänger hat die Pipe geschlossen"},
    {ESPIPE, "keine gewöhnliche Datei"},  // kNotRegular: devices, FIFOs and sockets are not read
};
// clang-format on

}  // namespace

std::string CauseText(int err) {
  // The first matching entry wins, so EACCES and EPERM both read as a refused access.
  for (const auto& [code, text] : kCauses)
    if (code == err) return text;
  // Codes outside the table get whatever the C library supplies, which need not be German.
  return std::strerror(err);
}

}  // namespace zoviv::files
