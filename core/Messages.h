// The core's messages, in Windows-1252 like all core text (ä = E4h, ß = DFh).
// A message that begins with "!" concerns a file rather than a source position.
#pragma once

#include <string_view>

namespace zoviv::msg {

// clang-format off
// Pass driver and include mechanism
inline constexpr std::string_view IllegaleOperation   = "illegale Operation";
inline constexpr std::string_view MarkeZweimal        = "deklariere Marken nicht zweimal!";
inline constexpr std::string_view MarkeNichtGefunden  = "Marke nicht gefunden";
inline constexpr std::string_view Phasenfehler        = "Phasenfehler. sorry...";
inline constexpr std::string_view OutOfRam            = "Assembler out of RAM";
// Ends in an opening quote, and KannDateiSuffix starts with the closing one, so the pair brackets
// whatever text is placed between them.
inline constexpr std::string_view KannDateiPrefix     = "! kann Datei \"";
inline constexpr std::string_view KannDateiSuffix     = "\" nicht finden";
// The literal is split after \xF6 because the next letter, c, is a hex digit and would otherwise
// be read as part of the escape. The limit of 7 levels is written into the text itself.
inline constexpr std::string_view IncludeZuTief       = "! Include-Dateien zu tief verschachtelt (h\xF6" "chstens 7 Ebenen)";
// Word address 8000h would give byte address 10000h, which is beyond the 16-bit address field of
// the HEX data records.
inline constexpr std::string_view AdresseZuHoch       = "Code-Adresse ab 8000h ist im HEX-Format nicht darstellbar";

// Scanner and number literals
inline constexpr std::string_view AusdruckZuLang      = "Ausdruck ist zu lang";
inline constexpr std::string_view ZeichenketteZuLang  = "Zeichenkette ist zu lang";
inline constexpr std::string_view ZeichenketteOhneEnde = "Zeichenkette hat kein Ende";
// The trailing blank is part of the message text.
inline constexpr std::string_view Binaerzahl          = "Bin\xE4rzahlen schreibt man 010101B oder B'0101' ";
inline constexpr std::string_view FehlerImAusdruck    = "Fehler im Ausdruck";

// Expressions
inline constexpr std::string_view OperandErwartet     = "Operand erwartet";
inline constexpr std::string_view BezeichnerErwartet  = "Bezeichner erwartet";
inline constexpr std::string_view KlammerAufErwartet  = "\"(\" erwartet";
inline constexpr std::string_view KlammerZuErwartet   = "\")\" erwartet";
inline constexpr std::string_view FloatNichtMoeglich  = "Operation mit Floatzahlen nicht m\xF6" "glich";
// Pairs with NichtBekanntSuffix in the same way as the file pair, with each quote inside one of
// the two parts.
inline constexpr std::string_view BezeichnerPrefix    = "Bezeichner \"";
inline constexpr std::string_view NichtBekanntSuffix  = "\" ist nicht bekannt";
inline constexpr std::string_view WederIntNochFloat   = "der Bezeichner ist weder INT noch FLOAT!";
inline constexpr std::string_view EndeErwartet        = "Ende des Ausdruckes erwartet";
inline constexpr std::string_view DivisionDurchNull   = "Division durch Null";
inline constexpr std::string_view DivisionUeberlauf   = "Ergebnis der Division passt nicht in 32 Bit";
// Split for the same reason: the b after \xDC is a hex digit.
inline constexpr std::string_view FloatUeberlauf      = "Gleitkomma-\xDC" "berlauf";
inline constexpr std::string_view FloatZuGross        = "Gleitkommazahl passt nicht in 32 Bit";
// The limit of 100 bracket levels is written into the text.
inline constexpr std::string_view ZuTiefVerschachtelt = "Ausdruck zu tief verschachtelt (h\xF6" "chstens 100 Klammerebenen)";

// Directives
inline constexpr std::string_view NurCodeOderRam      = "falsches Argument: nur CODE oder RAM erlaubt";
// Split after \xDF since the following e is a hex digit; the later \xE4 needs no split because s
// is not a hex digit.
inline constexpr std::string_view WertAusserhalb      = "Wert au\xDF" "erhalb des zul\xE4ssigen Bereiches";
inline constexpr std::string_view NurImCodeSegment    = "Diese Operation ist nur im CODE-Segment m\xF6" "glich";
inline constexpr std::string_view KommaNachZeichenkette = "nach einer Zeichenkette wird \",\" erwartet";
inline constexpr std::string_view MarkeErwartet       = "Marke erwartet";
// Quotes the expected form of the BIT directive: a name, then a bit number.
inline constexpr std::string_view RichtigBit          = "richtig: \"BIT  name,bit\"";
inline constexpr std::string_view EndInInclude        = "\"END\" ist in Include-Dateien nicht erlaubt";

// Instructions
inline constexpr std::string_view BefehlUnbekannt     = "diesen Befehl kennt der gew\xE4hlte PIC nicht";
// Usage hints like this one quote the expected operand form rather than describing what went
// wrong.
inline constexpr std::string_view RichtigFW           = "richtig: \"MNEMO  name [,F oder ,W], (ohne:  \",F\")";
inline constexpr std::string_view RichtigA            = "richtig: \"MNEMO  name [,A]";
inline constexpr std::string_view KonditionGehtNicht  = "Bit / Kondition geht so nicht";
inline constexpr std::string_view KonditionUnbekannt  = "Bit / Kondition ist unbekannt";
// States that an operand must end right after a name defined by BIT.
inline constexpr std::string_view NachBitNameNichts   = "nach einem BIT-Namen darf im Operanden nichts mehr folgen";
inline constexpr std::string_view OperandNichtErwartet = "Operand nicht erwartet";
// -32 .. +31 is the range of a signed 6-bit value.
inline constexpr std::string_view NurWerte32          = "Nur Werte -32 .. +31 sind erlaubt";
// Lists the two accepted indirect operands.
inline constexpr std::string_view ErwarteFsr          = "erwarte '[FSR0]' oder '[FSR1]'";
inline constexpr std::string_view AehemRuelps         = "\xE4hem, ruelps...";
inline constexpr std::string_view Ruelps              = "ruelps...";
inline constexpr std::string_view Baustelle           = "...Baustelle";
// clang-format on

}  // namespace zoviv::msg
