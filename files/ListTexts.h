// Texts a run writes into the listing and the German phrases for file problems (UTF-8).
#pragma once

#include <string_view>

namespace zoviv::files::text {

// clang-format off
// Listing header and summary
inline constexpr std::string_view ListEol         = "\r\n";
inline constexpr std::string_view ListTitle       = "PIC-16 Assembler V2.12 (32bit)";
inline constexpr std::string_view ListShort       = "PIC-16 Assembler";
inline constexpr std::string_view ListCodeBis     = "Code bis ";
inline constexpr std::string_view ListKeineFehler = "h : Keine Fehler gefunden.";
inline constexpr std::string_view ListFusesOk     = "Fuses  @ 2007h : programmiert!";
inline constexpr std::string_view ListFusesFehlen = "Fuses  @ 2007h : ???";
inline constexpr std::string_view ListIdOk        = "ID 2000..2003h : programmiert!";
inline constexpr std::string_view ListIdFehlen    = "ID 2000..2003h : ???";

// What went wrong with a file; the run puts the cause after the first three
inline constexpr std::string_view NichtLesbar     = "kann nicht gelesen werden: ";
inline constexpr std::string_view NichtAnlegbar   = "kann nicht angelegt werden: ";
inline constexpr std::string_view NichtSchreibbar = "kann nicht geschrieben werden: ";
inline constexpr std::string_view IstQuelle       = "ist eine Quelldatei und wird nicht überschrieben";
inline constexpr std::string_view DateiFehlt      = "Datei nicht gefunden";
// clang-format on

}  // namespace zoviv::files::text
