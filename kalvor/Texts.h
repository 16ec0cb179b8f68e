// Kalvor's texts as the user sees them (UTF-8; "\r" separates lines).
#pragma once

#include <string_view>

namespace kalvor::text {

// clang-format off
inline constexpr std::string_view Usage        = "Benutzung:  KALVOR [-L] Quelldatei     ( -L = Adreßliste ausgeben)\r";
inline constexpr std::string_view Help =
    "Benutzung:  KALVOR [-L] Quelldatei     ( -L = Adreßliste ausgeben)\r"
    "\r"
    "  -L          die Symbol-Liste (Adreßliste) ans Ende der Listing-Datei (.PRN) schreiben\r"
    "  --console   alles im Terminal ausgeben, auch wenn eine grafische Anzeige da ist\r"
    "  -h, --help  diese Hilfe zeigen\r"
    "  --version   Name und Version zeigen\r"
    "  --          alle weiteren Argumente sind Dateinamen, auch wenn sie mit \"-\" beginnen\r"
    "\r"
    "Ohne Quelldatei öffnet Kalvor mit grafischer Anzeige einen Dateiauswahl-Dialog.\r"
    "Exit-Status: 0 fehlerfrei, 1 Fehler in der Quelle oder beim Dateizugriff, 2 falscher Aufruf.\r";
inline constexpr std::string_view ProgramName  = "Kalvor ";
inline constexpr std::string_view Banner       = "Kalvor V2.12 (32bit) Assembler für MicroChip PIC-Controller (12+14 Bit Core)\r";
inline constexpr std::string_view Uebersetze   = "übersetze ";
inline constexpr std::string_view Nach         = " nach ";
inline constexpr std::string_view HexDatei     = " (HEX-Datei)  +  ";
inline constexpr std::string_view ListeDatei   = " (AssemblerListe)\r";
inline constexpr std::string_view Datei        = "Datei ";
inline constexpr std::string_view NichtGefunden = " nicht gefunden\r";
inline constexpr std::string_view Pass1        = "\rPass 1";
inline constexpr std::string_view Pass1Done    = " ...done\rPass 2";
inline constexpr std::string_view Pass2Done    = " ...done\r";
inline constexpr std::string_view CodeBis      = "Code\tbis \t";
inline constexpr std::string_view KeineFehler  = "h : Keine Fehler gefunden.\r";
inline constexpr std::string_view FusesOk      = "Fuses\t@ \t2007h : programmiert!\r";
inline constexpr std::string_view FusesFehlen  = "Fuses\t@ \t2007h : fehlen! (manuell im Programmer einstellen!)\r";
inline constexpr std::string_view IdOk         = "ID\t2000 ..\t2003h : programmiert!\r";
inline constexpr std::string_view IdFehlen     = "ID\t2000 ..\t2003h : fehlen!\r";
inline constexpr std::string_view MitFehlern   = "\r .. übersetzt mit Fehlern.";
inline constexpr std::string_view Fehler       = "Fehler: ";
inline constexpr std::string_view In           = " in\r";
inline constexpr std::string_view Zeile        = "\"  Zeile ";
inline constexpr std::string_view BeiPos       = " bei Pos ";

// Listing header and summary
inline constexpr std::string_view ListEol      = "\r\n";
inline constexpr std::string_view ListTitle    = "PIC-16 Assembler V2.12 (32bit)";
inline constexpr std::string_view ListShort    = "PIC-16 Assembler";
inline constexpr std::string_view ListCodeBis  = "Code bis ";
inline constexpr std::string_view ListKeineFehler = "h : Keine Fehler gefunden.";
inline constexpr std::string_view ListFusesOk  = "Fuses  @ 2007h : programmiert!";
inline constexpr std::string_view ListFusesFehlen = "Fuses  @ 2007h : ???";
inline constexpr std::string_view ListIdOk     = "ID 2000..2003h : programmiert!";
inline constexpr std::string_view ListIdFehlen = "ID 2000..2003h : ???";

// File problems the program reports itself
inline constexpr std::string_view NichtLesbar  = " kann nicht gelesen werden: ";
inline constexpr std::string_view NichtAnlegbar = " kann nicht angelegt werden: ";
inline constexpr std::string_view NichtSchreibbar = " kann nicht geschrieben werden: ";
inline constexpr std::string_view IstQuelle    = " ist eine Quelldatei und wird nicht überschrieben";
inline constexpr std::string_view KeineQuelle  = "keine Quelldatei angegeben";
inline constexpr std::string_view UnbekannteOption = "unbekannte Option \"";
inline constexpr std::string_view ZweiQuellen  = "nur eine Quelldatei erlaubt: \"";
inline constexpr std::string_view Standardausgabe = "Standardausgabe";
inline constexpr std::string_view KeineAnzeige = "Hinweis: keine Verbindung zur grafischen Anzeige (";
inline constexpr std::string_view ImTerminal   = "), Ausgabe im Terminal";
inline constexpr std::string_view DateiFehlt   = "Datei nicht gefunden";

// Window
inline constexpr std::string_view Caption      = "MicroChip PIC-Assembler V2.12 (32bit)";
inline constexpr std::string_view Ok           = "OK";
inline constexpr std::string_view Suchen       = "&Quelldatei suchen";
inline constexpr std::string_view DialogTitel  = "Pic Quelldatei";
// clang-format on

}  // namespace kalvor::text
