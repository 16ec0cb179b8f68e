// Kalvor's texts as the user sees them (UTF-8; "\r" separates lines).
#pragma once

#include <string_view>

namespace kalvor::text {

// clang-format off
inline constexpr std::string_view Usage        = "Benutzung:  KALVOR [-L] Quelldatei     ( -L = Adreßliste ausgeben)\r";
// Starts with the Usage line, then lists every option ParseCommandLine accepts.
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
// Followed by the version and "\r" in AnswerInTerminal.
inline constexpr std::string_view ProgramName  = "Kalvor ";
inline constexpr std::string_view Banner       = "Kalvor V2.12 (32bit) Assembler für MicroChip PIC-Controller (12+14 Bit Core)\r";
// A run's texts; the run fills in the names in braces
inline constexpr std::string_view Names        = "übersetze {source} nach {hex} (HEX-Datei)  +  {list} (AssemblerListe)\r";
// Braces are filled in by the run; "\r" becomes a line end on the terminal and in the window.
inline constexpr std::string_view NichtGefunden = "Datei {source} nicht gefunden\r";
inline constexpr std::string_view QuellProblem = "Datei {file} {problem}\r";
// The leading "\r" ends a progress line such as "Pass 2" that is still open.
inline constexpr std::string_view AusgabeProblem = "\rDatei {file} {problem}\r";
// Shown in sequence, "\rPass 1", " ...done\rPass 2" and " ...done\r" give the lines "Pass 1
// ...done" and "Pass 2 ...done".
inline constexpr std::string_view Pass1        = "\rPass 1";
inline constexpr std::string_view Pass1Done    = " ...done\rPass 2";
inline constexpr std::string_view Pass2Done    = " ...done\r";
// {fuses} and {id} take the Fuses and ID lines below; each ends in "\r", so they stand as lines of
// their own.
inline constexpr std::string_view Summary      = "Code\tbis \t{code}h : Keine Fehler gefunden.\r{fuses}{id}";
inline constexpr std::string_view FusesOk      = "Fuses\t@ \t2007h : programmiert!\r";
inline constexpr std::string_view FusesFehlen  = "Fuses\t@ \t2007h : fehlen! (manuell im Programmer einstellen!)\r";
inline constexpr std::string_view IdOk         = "ID\t2000 ..\t2003h : programmiert!\r";
inline constexpr std::string_view IdFehlen     = "ID\t2000 ..\t2003h : fehlen!\r";
// No trailing "\r", because Report starts with one.
inline constexpr std::string_view MitFehlern   = "\r .. übersetzt mit Fehlern.";
inline constexpr std::string_view Report       = "\r{marked}\r\rFehler: {message} in\r\"{file}\"  Zeile {line} bei Pos {column}";
// No "\r": ReportFileError ends the line itself.
inline constexpr std::string_view KeineQuelle  = "keine Quelldatei angegeben";
// Ends in an opening quote; SetProblem adds the argument and the closing quote, so "-x" gives:
// unbekannte Option "-x".
inline constexpr std::string_view UnbekannteOption = "unbekannte Option \"";
inline constexpr std::string_view ZweiQuellen  = "nur eine Quelldatei erlaubt: \"";
// Followed by the cause in TConsoleOutput::Close.
inline constexpr std::string_view Standardausgabe = "Standardausgabe ";
// KeineAnzeige and ImTerminal are two halves around a display description; Fensterprogramm and
// NichtStartbar work the same way around a program name and its cause.
inline constexpr std::string_view KeineAnzeige = "Hinweis: keine Verbindung zur grafischen Anzeige (";
inline constexpr std::string_view ImTerminal   = "), Ausgabe im Terminal";
inline constexpr std::string_view Fensterprogramm = "Hinweis: Fensterprogramm \"";
inline constexpr std::string_view NichtStartbar = "\" nicht startbar (";

// Window
inline constexpr std::string_view Caption      = "MicroChip PIC-Assembler V2.12 (32bit)";
inline constexpr std::string_view Ok           = "OK";
// In Qt, "&" marks the next letter as the button's keyboard shortcut.
inline constexpr std::string_view Suchen       = "&Quelldatei suchen";
inline constexpr std::string_view DialogTitel  = "Pic Quelldatei";
// clang-format on

}  // namespace kalvor::text
