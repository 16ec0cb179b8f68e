// The kalvor program run in console mode on fixture sources: texts, exit status and output files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "KalvorRunner.h"

namespace kalvor::test {
namespace {

// First line of standard output on every run with a source.
const std::string kBanner = "Kalvor V2.12 (32bit) Assembler für MicroChip PIC-Controller (12+14 Bit Core)\n";
// Printed alone on usage errors and as the head of the help text.
const std::string kUsage = "Benutzung:  KALVOR [-L] Quelldatei     ( -L = Adreßliste ausgeben)\n";
// The fuses and ID lines when neither 2007h nor any of 2000h to 2003h holds a word. Tabs separate
// the fields.
const std::string kFehlen =
    "Fuses\t@ \t2007h : fehlen! (manuell im Programmer einstellen!)\nID\t2000 ..\t2003h : fehlen!\n";
// Listings use CR LF line ends, while standard output uses LF.
const std::string kListHeader = "\r\nPIC-16 Assembler V2.12 (32bit)\r\n";
// The end-of-file record; a source without code words yields a HEX file of this line only.
const std::string kEndRecord = ":00000001FF\r\n";

// The callers pass the names they expect the program to derive for the outputs, not just the
// argument.
std::string Names(const std::string& source, const std::string& hex, const std::string& list) {
  return "übersetze " + source + " nach " + hex + " (HEX-Datei)  +  " + list + " (AssemblerListe)\n";
}

// Everything a clean run prints after the names line.
std::string Done(const std::string& codeTop) {
  // kFehlen closes the text because these sources program neither fuses nor ID words.
  return "\nPass 1 ...done\nPass 2 ...done\nCode\tbis \t" + codeTop + "h : Keine Fehler gefunden.\n" + kFehlen;
}

// A listing line without code: the address field (or nothing), line number, source text.
std::string Row(const std::string& field, int lineNo, const std::string& text, bool included = false) {
  char number[16];
  std::snprintf(number, sizeof number, "%7d", lineNo);
  if (included) number[0] = '+';
  // The address field is padded to 31 columns. Plain's single blank gets 30 more, and Label's
  // 11-character "CODE 0000  " gets 20.
  return field + std::string(31 - field.size(), ' ') + number + "  " + text + "\r\n";
}
// A listed line that holds no address: blank field.
std::string Plain(int lineNo, const std::string& text, bool included = false) {
  return Row(" ", lineNo, text, included);
}
// A label line: the label's CODE address 0000, no code word.
std::string Label(int lineNo, const std::string& text, bool included = false) {
  return Row("CODE 0000  ", lineNo, text, included);
}

std::string ListSummary(const std::string& codeTop) {
  return "PIC-16 Assembler\r\nCode bis " + codeTop +
         "h : Keine Fehler gefunden.\r\nFuses  @ 2007h : ???\r\nID 2000..2003h : ???\r\n";
}

// The error report after a failed pass: the marked line, the message and the place.
std::string Report(const std::string& marked, const std::string& message, const std::string& file, int line, int pos) {
  // Standard output after a failed pass: a blank line, the marked line, a blank line, then
  // message, quoted file, line and position.
  return "\n" + marked + "\n\nFehler: " + message + " in\n\"" + file + "\"  Zeile " + std::to_string(line) +
         " bei Pos " + std::to_string(pos) + "\n";
}

// The size check comes first, so compare never starts before the text begins.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The source mixes CR LF, a lone CR and LF, and its last line has no line end; each must still end
// a line.
TEST(Kalvor, CommentsLabelsAndAnIncludeAssembleWithEveryLineEnd) {
  TScratchDir dir;
  dir.Write("prog.pic", "; test\r\n\r\nstart:\r  ; comment\nINCLUDE defs.inc\r\nlast: ; done");
  dir.Write("defs.inc", "inner:\n");
  // -L appends the symbol list to the listing.
  const TRunResult r = dir.Console({"-L", "prog.pic"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out, kBanner + Names("prog.pic", "prog.HEX", "prog.PRN") + Done("0000"));
  EXPECT_EQ(r.Err, "");
  // Labels only, no code words, so the HEX file holds just the end record.
  EXPECT_EQ(dir.Read("prog.HEX"), kEndRecord);
  // The include's line keeps its own number 1 with '+'. The symbol list runs from the last defined
  // name to the first, with names padded to the longest, so "last" gets one blank.
  EXPECT_EQ(dir.Read("prog.PRN"), kListHeader + Plain(1, "; test") + Plain(2, "") + Label(3, "start:") +
                                      Plain(4, "  ; comment") + Plain(5, "INCLUDE defs.inc") +
                                      Label(1, "inner:", true) + Label(6, "last: ; done") + ListSummary("0000") +
                                      "\r\nSymbol-Liste:\r\nlast  = CSEG 0000H\r\ninner = CSEG 0000H\r\n"
                                      "start = CSEG 0000H\r\n");
}

TEST(Kalvor, InstructionsReachHexListingAndSummary) {
  TScratchDir dir;
  dir.Write("prog.pic",
            "        ORG 0\nstart:  NOP\n        GOTO start\n        ORG 2000h\n        DATA 1\n"
            "        ORG 2007h\n        DATA 3FF1h\n");
  // NOP at 0 and GOTO at 1 make the code top 0001h; DATA at 2000h and 2007h program the ID and the
  // fuses.
  const TRunResult r = dir.Console({"prog.pic"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out, kBanner + Names("prog.pic", "prog.HEX", "prog.PRN") +
                       "\nPass 1 ...done\nPass 2 ...done\nCode\tbis \t0001h : Keine Fehler gefunden.\n"
                       "Fuses\t@ \t2007h : programmiert!\nID\t2000 ..\t2003h : programmiert!\n");
  // The first record holds NOP 0000 and GOTO 2800, low byte first, with checksum 0x100 minus
  // 04+28, which is D4. The next records sit at 4000 and 400E, twice the word addresses 2000h and
  // 2007h. 3FF1h is stored as F1 3F.
  EXPECT_EQ(dir.Read("prog.HEX"), ":0400000000000028D4\r\n:024000000100BD\r\n:02400E00F13F80\r\n" + kEndRecord);
  // The listing shows each word as 14 bits grouped 2+4+4+4: 2800h reads "10 1000 0000 0000". ORG
  // lines show the address and no word.
  EXPECT_TRUE(EndsWith(dir.Read("prog.PRN"),
                       "CODE 0001    10 1000 0000 0000       3          GOTO start\r\n"
                       "CODE 2000                            4          ORG 2000h\r\n"
                       "CODE 2000    00 0000 0000 0001       5          DATA 1\r\n"
                       "CODE 2007                            6          ORG 2007h\r\n"
                       "CODE 2007    11 1111 1111 0001       7          DATA 3FF1h\r\n"
                       "PIC-16 Assembler\r\nCode bis 0001h : Keine Fehler gefunden.\r\n"
                       "Fuses  @ 2007h : programmiert!\r\nID 2000..2003h : programmiert!\r\n\r\n"))
      << dir.Read("prog.PRN");
}

TEST(Kalvor, FailedPass2KeepsThePartialListingButNoNewHexFile) {
  // Runs once without and once with an existing HEX file. A failed run must leave either state as
  // it was.
  for (const bool oldHex : {false, true}) {
    TScratchDir dir;
    dir.Write("prog.pic", "a:\n GOTO nowhere ; jump\n NOP\n");
    if (oldHex) dir.Write("prog.HEX", kEndRecord);
    const TRunResult r = dir.Console({"prog.pic"});
    EXPECT_EQ(r.Status, 1);
    const std::string message = "Bezeichner \"nowhere\" ist nicht bekannt";
    EXPECT_EQ(r.Out, kBanner + Names("prog.pic", "prog.HEX", "prog.PRN") +
                         "\nPass 1 ...done\nPass 2\n .. übersetzt mit Fehlern." +
                         Report(" GOTO nowhere? ; jump", message, "prog.pic", 2, 14));
    EXPECT_EQ(r.Err, "prog.pic:2:14: Fehler: " + message + "\n");
    EXPECT_EQ(dir.Read("prog.HEX"), oldHex ? kEndRecord : "<missing>") << "a failed run leaves the HEX file as it was";
    const std::vector<std::string> left = {"prog.HEX", "prog.PRN", "prog.pic"};
    // Without an old HEX file, !oldHex is 1 and "prog.HEX" is dropped from the expected entries.
    EXPECT_EQ(dir.List(), std::vector<std::string>(left.begin() + !oldHex, left.end())) << "no temporary file stays";
    EXPECT_EQ(dir.Read("prog.PRN"), kListHeader + Label(1, "a:") +
                                        "CODE 0000    10 1000 0000 0000       2   GOTO nowhere ; jump\r\n"
                                        "*** Fehler:          " +
                                        message + "\r\n");
  }
}

// One way of naming the source: the arguments, the files that exist, the expected names line, the
// exit status, the outputs that must exist, and whether the listing carries a symbol list.
struct NamingCase {
  std::vector<std::string> args;
  std::vector<std::string> files;  // created with a one-label source
  std::string namesLine;           // the "übersetze" line
  int status;
  std::vector<std::string> outputs;  // files that must exist afterwards
  bool symbolList;
};

// "prog" takes whichever of prog.PIC or prog.pic exists. The dot in "a.b/" is part of a directory,
// but a backslash is no separator here, so "a.b\prog" is one file name whose extension starts
// after "a", giving a.HEX. A trailing dot is replaced.
TEST(Kalvor, FileNamesFollowTheSourceName) {
  const NamingCase cases[] = {
      {{"prog"}, {"prog.PIC"}, Names("prog.PIC", "prog.HEX", "prog.PRN"), 0, {"prog.HEX", "prog.PRN"}, false},
      {{"prog"}, {"prog.pic"}, Names("prog.pic", "prog.HEX", "prog.PRN"), 0, {"prog.HEX", "prog.PRN"}, false},
      {{"prog.asm"}, {"prog.asm"}, Names("prog.asm", "prog.HEX", "prog.PRN"), 0, {"prog.HEX", "prog.PRN"}, false},
      {{"a.b/prog"},
       {"a.b/prog.PIC"},
       Names("a.b/prog.PIC", "a.b/prog.HEX", "a.b/prog.PRN"),
       0,
       {"a.b/prog.HEX", "a.b/prog.PRN"},
       false},
      {{"a.b\\prog"}, {"a.b\\prog"}, Names("a.b\\prog", "a.HEX", "a.PRN"), 0, {"a.HEX", "a.PRN"}, false},
      {{"prog."}, {"prog."}, Names("prog.", "prog.HEX", "prog.PRN"), 0, {"prog.HEX", "prog.PRN"}, false},
      {{"-L", "prog"}, {"prog.PIC"}, Names("prog.PIC", "prog.HEX", "prog.PRN"), 0, {"prog.HEX", "prog.PRN"}, true},
      {{"prog", "-L"}, {"prog.PIC"}, Names("prog.PIC", "prog.HEX", "prog.PRN"), 0, {"prog.HEX", "prog.PRN"}, true},
      // "-L" is the switch only as a whole argument; "--" ends the options.
      {{"Projekt-LED/blink.pic"},
       {"Projekt-LED/blink.pic"},
       Names("Projekt-LED/blink.pic", "Projekt-LED/blink.HEX", "Projekt-LED/blink.PRN"),
       0,
       {"Projekt-LED/blink.HEX", "Projekt-LED/blink.PRN"},
       false},
      {{"my-Lib.pic"}, {"my-Lib.pic"}, Names("my-Lib.pic", "my-Lib.HEX", "my-Lib.PRN"), 0, {"my-Lib.HEX"}, false},
      {{"-L", "--", "-L.pic"}, {"-L.pic"}, Names("-L.pic", "-L.HEX", "-L.PRN"), 0, {"-L.HEX", "-L.PRN"}, true},
      {{"-L", "--console", "prog"},
       {"prog.PIC"},
       Names("prog.PIC", "prog.HEX", "prog.PRN"),
       0,
       {"prog.HEX", "prog.PRN"},
       true},
  };
  for (const NamingCase& c : cases) {
    TScratchDir dir;
    for (const std::string& f : c.files) dir.Write(f, "here:\n");
    const TRunResult r = dir.Console(c.args);
    // First and last argument identify the case in failure messages.
    const std::string label = c.args.front() + " " + c.args.back();
    EXPECT_EQ(r.Status, c.status) << label;
    // Only the banner and the names line are compared; the rest depends on the case.
    EXPECT_EQ(r.Out.substr(0, kBanner.size() + c.namesLine.size()), kBanner + c.namesLine) << label;
    for (const std::string& out : c.outputs) EXPECT_TRUE(dir.Exists(out)) << label << ": " << out;
    if (c.outputs.empty()) continue;
    // The last expected output is read; for my-Lib.pic that is the HEX file, so no symbol list can
    // appear.
    const std::string list = dir.Read(c.outputs.back());
    EXPECT_EQ(list.find("Symbol-Liste:") != std::string::npos, c.symbolList) << label;
  }
}

TEST(Kalvor, MissingSourceCreatesNothing) {
  TScratchDir dir;
  const TRunResult r = dir.Console({"nix"});
  EXPECT_EQ(r.Status, 1);
  // With no file found, the default extension .PIC appears in the names; nothing is created.
  EXPECT_EQ(r.Out, kBanner + Names("nix.PIC", "nix.HEX", "nix.PRN") + "Datei nix.PIC nicht gefunden\n");
  EXPECT_EQ(r.Err, "nix.PIC: Fehler: Datei nicht gefunden\n");
  EXPECT_TRUE(dir.List().empty());
}

// A failing source: the include files to create, the marked line, the message, and the file, line
// and position the report must name.
struct FailCase {
  std::string source;  // prog.pic, UTF-8 unless it is not valid UTF-8
  std::vector<std::pair<std::string, std::string>> includes;
  std::string marked;  // the failing line with "?"
  std::string message;
  std::string file;
  int line;
  int pos;
};

TEST(Kalvor, Pass1ErrorsNameFileLineAndColumn) {
  // The position is the column after the text read, counted from 1: "LOOP" gives 5. The mixed line
  // ends count as five lines. "INCLUDE nofile.inc " is 19 characters, so the mark lands before the
  // comment at 20. The Windows-1252 label "grüß:" counts five characters, giving 6.
  const FailCase cases[] = {
      {"LOOP", {}, "LOOP?", "illegale Operation", "prog.pic", 1, 5},
      {"dup:\ndup: ; again", {}, "dup:? ; again", "deklariere Marken nicht zweimal!", "prog.pic", 2, 5},
      {"a:\r\nb:\rc:\n\r\n LOOP ; x", {}, " LOOP? ; x", "illegale Operation", "prog.pic", 5, 6},
      {"x:\nINCLUDE nofile.inc ; c",
       {},
       "INCLUDE nofile.inc ?; c",
       "! kann Datei \"nofile.inc\" nicht finden",
       "prog.pic",
       2,
       20},
      {"x:\nINCLUDE inc.inc\n", {{"inc.inc", "\n  bogus"}}, "  bogus?", "illegale Operation", "inc.inc", 2, 8},
      // Windows-1252 source: the report shows its umlauts as UTF-8.
      {"gr\xFC\xDF:\ngr\xFC\xDF:", {}, "grüß:?", "deklariere Marken nicht zweimal!", "prog.pic", 2, 6},
      // UTF-8 source with a character Windows-1252 lacks in a string: the line up to it, marked there.
      {"ok:\n DATA \"Pfeil \xE2\x86\x92 hier\" ; \xE2\x86\x92",
       {},
       " DATA \"Pfeil ?",
       "! Zeichen ist in Windows-1252 nicht darstellbar",
       "prog.pic",
       2,
       14},
      {"ok:\n MOVLW '\xE2\x86\x92'",
       {},
       " MOVLW '?",
       "! Zeichen ist in Windows-1252 nicht darstellbar",
       "prog.pic",
       2,
       9},
  };
  for (const FailCase& c : cases) {
    TScratchDir dir;
    dir.Write("prog.pic", c.source);
    for (const auto& [name, text] : c.includes) dir.Write(name, text);
    const TRunResult r = dir.Console({"prog.pic"});
    EXPECT_EQ(r.Status, 1) << c.source;
    EXPECT_EQ(r.Out, kBanner + Names("prog.pic", "prog.HEX", "prog.PRN") + "\nPass 1" +
                         Report(c.marked, c.message, c.file, c.line, c.pos))
        << c.source;
    EXPECT_EQ(r.Err,
              c.file + ":" + std::to_string(c.line) + ":" + std::to_string(c.pos) + ": Fehler: " + c.message + "\n")
        << c.source;
    // Outputs are created only after pass 1, so a pass-1 error leaves no HEX file.
    EXPECT_FALSE(dir.Exists("prog.HEX")) << "outputs are created only after pass 1";
  }
}

// Both encodings must give the same UTF-8 listing, and the source file keeps its bytes.
TEST(Kalvor, SourcesInUtf8AndWindows1252GiveAUtf8Listing) {
  const std::pair<const char*, std::string> sources[] = {
      {"UTF-8 with BOM", "\xEF\xBB\xBF; Grüße\nx: ; 5 €\n"},
      {"Windows-1252",
       "; Gr\xFC\xDF"
       "e\nx: ; 5 \x80\n"},
  };
  for (const auto& [kind, source] : sources) {
    TScratchDir dir;
    dir.Write("prog.pic", source);
    const TRunResult r = dir.Console({"prog.pic"});
    EXPECT_EQ(r.Status, 0) << kind << r.Out;
    EXPECT_EQ(dir.Read("prog.PRN"),
              kListHeader + Plain(1, "; Grüße") + Label(2, "x: ; 5 €") + ListSummary("0000") + "\r\n")
        << kind;
    EXPECT_EQ(dir.Read("prog.pic"), source) << "the source is never touched";
  }
}

TEST(Kalvor, CommentsMayHoldAnyCharacterTheListingShowsAQuestionMark) {
  TScratchDir dir;
  // Each character Windows-1252 lacks becomes one "?", whatever its length in bytes, while the
  // umlaut is kept.
  dir.Write("prog.pic", "x: NOP ; Pfeil \xE2\x86\x92 hier \xF0\x9F\x98\x80 \xC3\xBC\n");
  const TRunResult r = dir.Console({"prog.pic"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_NE(dir.Read("prog.PRN").find("       1  x: NOP ; Pfeil ? hier ? ü\r\n"), std::string::npos)
      << dir.Read("prog.PRN");
}

// One INCLUDE test: where the main source lies, the operand as written, the files that exist, and
// whether the include is found.
struct IncludeCase {
  std::string main;     // path of the main source, given on the command line
  std::string include;  // operand of INCLUDE
  std::vector<std::string> files;
  bool found;
};

// Names resolve against the directory of the including source, with backslash as separator and
// letter case matched part by part. A name that matches two files is not found, and a trailing tab
// or comment is no part of the name.
TEST(Kalvor, IncludeNamesResolveLikeOnWindows) {
  const IncludeCase cases[] = {
      {"prog.pic", "defs.inc", {"defs.inc"}, true},
      {"src/prog.pic", "defs.inc", {"src/defs.inc"}, true},  // beside the source, not the working dir
      {"src/prog.pic", "defs.inc", {"defs.inc"}, false},
      {"prog.pic", "sub\\defs.inc", {"sub/defs.inc"}, true},      // Windows separator
      {"prog.pic", "\"my defs.inc\"", {"my defs.inc"}, true},     // quoted name with a blank
      {"prog.pic", "P16F84.INC", {"p16f84.inc"}, true},           // letter case differs
      {"prog.pic", "Defs.inc", {"defs.inc", "DEFS.INC"}, false},  // two candidates: none is taken
      {"prog.pic", "sub\\Defs.INC", {"sub/defs.inc"}, true},
      {"prog.pic", "SUB\\A.INC", {"sub/a.inc"}, true},  // every part of the path may differ in case
      {"src/prog.pic", "Lib\\Deep\\X.inc", {"src/lib/deep/x.inc"}, true},
      {"prog.pic", "Sub\\a.inc", {"sub/a.inc", "SUB/a.inc"}, false},
      {"prog.pic", "five.inc\t", {"five.inc"}, true},  // a trailing tab is no part of the name
      {"prog.pic", "five.inc\t\t; comment", {"five.inc"}, true},
  };
  for (const IncludeCase& c : cases) {
    TScratchDir dir;
    dir.Write(c.main, "INCLUDE\t" + c.include + "\n");
    for (const std::string& f : c.files) dir.Write(f, "inc:\n");
    const TRunResult r = dir.Console({c.main});
    EXPECT_EQ(r.Status, c.found ? 0 : 1) << c.main << " " << c.include << "\n" << r.Out;
    if (c.found) continue;
    // "INCLUDE\t" is 8 characters and the mark follows the operand: for "Defs.inc" (8 characters)
    // the position is 17.
    EXPECT_EQ(r.Err, c.main + ":1:" + std::to_string(9 + c.include.size()) + ": Fehler: ! kann Datei \"" + c.include +
                         "\" nicht finden\n");
  }
}

TEST(Kalvor, IncludesNestSevenDeepAndNoDeeper) {
  for (const int depth : {7, 8}) {
    TScratchDir dir;
    dir.Write("prog.pic", "INCLUDE i1.inc\nafter:\n");
    for (int k = 1; k <= depth; ++k) {
      // Each level holds a comment line and the next INCLUDE; the deepest holds a label instead.
      const std::string next = k < depth ? "INCLUDE i" + std::to_string(k + 1) + ".inc\n" : "deepest:\n";
      dir.Write("i" + std::to_string(k) + ".inc", "; level " + std::to_string(k) + "\n" + next);
    }
    const TRunResult r = dir.Console({"prog.pic"});
    if (depth == 7) {
      EXPECT_EQ(r.Status, 0) << r.Out;
      continue;
    }
    const std::string message = "! Include-Dateien zu tief verschachtelt (höchstens 7 Ebenen)";
    EXPECT_EQ(r.Status, 1);
    // The eighth level is refused on i7.inc's second line; "INCLUDE i8.inc" is 14 characters, so
    // the position is 15.
    EXPECT_TRUE(EndsWith(r.Out, Report("INCLUDE i8.inc?", message, "i7.inc", 2, 15))) << r.Out;
    EXPECT_EQ(r.Err, "i7.inc:2:15: Fehler: " + message + "\n");
  }
}

// One file problem: a label, the source argument, the files to create, an optional hook run after
// them, the text that ends standard output, and the standard-error line.
struct IoCase {
  const char* what;
  std::string source;  // the argument
  std::vector<std::pair<std::string, std::string>> files;
  void (*prepare)(const TScratchDir&);
  std::string shown;  // the text about the file that ends standard output
  std::string error;  // the standard error line
};

TEST(Kalvor, FileProblemsNameTheFileAndCauseAndTouchNoSource) {
  namespace fs = std::filesystem;
  // A source problem is shown without a leading blank line, an output problem with one. Each names
  // the file and the cause, and the program refuses to write over any file that is also a source,
  // whether by name, by hard link or by INCLUDE.
  const IoCase cases[] = {
      {"source is a directory",
       "prog.pic",
       {{"prog.pic/x", ""}},
       nullptr,
       "Datei prog.pic kann nicht gelesen werden: ist ein Verzeichnis\n",
       "prog.pic: Fehler: kann nicht gelesen werden: ist ein Verzeichnis\n"},
      {"HEX name is a directory",
       "prog.pic",
       {{"prog.pic", "x:\n"}, {"prog.HEX/x", ""}},
       nullptr,
       "\nDatei prog.HEX kann nicht angelegt werden: ist ein Verzeichnis\n",
       "prog.HEX: Fehler: kann nicht angelegt werden: ist ein Verzeichnis\n"},
      {"listing on a full disk",
       "prog.pic",
       {{"prog.pic", "x:\n"}},
       [](const TScratchDir& d) { fs::create_symlink("/dev/full", d.Path("prog.PRN")); },
       "\nDatei prog.PRN kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger\n",
       "prog.PRN: Fehler: kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger\n"},
      {"HEX file on a full disk",
       "prog.pic",
       {{"prog.pic", "x:\n"}},
       [](const TScratchDir& d) { fs::create_symlink("/dev/full", d.Path("prog.HEX")); },
       "\nDatei prog.HEX kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger\n",
       "prog.HEX: Fehler: kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger\n"},
      {"source named like its HEX file",
       "prog.HEX",
       {{"prog.HEX", "x:\n"}},
       nullptr,
       "\nDatei prog.HEX ist eine Quelldatei und wird nicht überschrieben\n",
       "prog.HEX: Fehler: ist eine Quelldatei und wird nicht überschrieben\n"},
      {"HEX file is a hard link to the source",
       "prog.pic",
       {{"prog.pic", "x:\n"}},
       [](const TScratchDir& d) { fs::create_hard_link(d.Path("prog.pic"), d.Path("prog.HEX")); },
       "\nDatei prog.HEX ist eine Quelldatei und wird nicht überschrieben\n",
       "prog.HEX: Fehler: ist eine Quelldatei und wird nicht überschrieben\n"},
      {"include is the listing",
       "prog.pic",
       {{"prog.pic", "x:\n INCLUDE prog.PRN\n"}, {"prog.PRN", "inc:\n"}},
       nullptr,
       "\nDatei prog.PRN ist eine Quelldatei und wird nicht überschrieben\n",
       "prog.PRN: Fehler: ist eine Quelldatei und wird nicht überschrieben\n"},
  };
  for (const IoCase& c : cases) {
    // The full-disk cases need a writable /dev/full and are skipped without it.
    if (std::string(c.what).find("full disk") != std::string::npos && ::access("/dev/full", W_OK) != 0) continue;
    TScratchDir dir;
    for (const auto& [name, text] : c.files) dir.Write(name, text);
    if (c.prepare) c.prepare(dir);
    const TRunResult r = dir.Console({c.source});
    EXPECT_EQ(r.Status, 1) << c.what;
    EXPECT_TRUE(EndsWith(r.Out, c.shown)) << c.what << "\n" << r.Out;
    EXPECT_EQ(r.Err, c.error) << c.what;
    // Every file created before the run, sources included, must keep its text.
    for (const auto& [name, text] : c.files) EXPECT_EQ(dir.Read(name), text) << c.what << ": " << name;
  }
}

TEST(Kalvor, WithoutASourceTheUsageIsShown) {
  TScratchDir dir;
  // Without QT_QPA_PLATFORM a wrong attempt at a window aborts at once instead of waiting.
  const std::vector<std::string> noDisplay = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM"};
  // Both calls must end as usage errors: one with --console and no source, one with no arguments
  // and no display variables, where a window attempt must not hang.
  for (const TRunResult& r : {dir.Run({"--console"}), dir.Run({}, noDisplay)}) {
    EXPECT_EQ(r.Status, 2) << "a usage problem; a window attempt without a display would abort";
    EXPECT_EQ(r.Out, kUsage);
    EXPECT_EQ(r.Err, "kalvor: Fehler: keine Quelldatei angegeben\n");
  }
}

struct ArgsCase {
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;
};

TEST(Kalvor, CommandLineFollowsLinuxConventions) {
  // The full help adds the options, the behaviour without a source and the exit statuses to the
  // usage line.
  const std::string help = kUsage +
                           "\n"
                           "  -L          die Symbol-Liste (Adreßliste) ans Ende der Listing-Datei (.PRN) schreiben\n"
                           "  --console   alles im Terminal ausgeben, auch wenn eine grafische Anzeige da ist\n"
                           "  -h, --help  diese Hilfe zeigen\n"
                           "  --version   Name und Version zeigen\n"
                           "  --          alle weiteren Argumente sind Dateinamen, auch wenn sie mit \"-\" beginnen\n"
                           "\n"
                           "Ohne Quelldatei öffnet Kalvor mit grafischer Anzeige einen Dateiauswahl-Dialog.\n"
                           "Exit-Status: 0 fehlerfrei, 1 Fehler in der Quelle oder beim Dateizugriff, 2 falscher "
                           "Aufruf.\n";
  const std::string usageError = "kalvor: Fehler: ";
  const ArgsCase cases[] = {
      {{"--help"}, 0, help, ""},
      {{"prog.pic", "-h"}, 0, help, ""},
      {{"--version"}, 0, "Kalvor " KALVOR_VERSION "\n", ""},
      {{"--bogus", "prog.pic"}, 2, kUsage, usageError + "unbekannte Option \"--bogus\"\n"},
      {{"-l", "prog.pic"}, 2, kUsage, usageError + "unbekannte Option \"-l\"\n"},
      {{"-"}, 2, kUsage, usageError + "unbekannte Option \"-\"\n"},
      {{"prog.pic", "other.pic"}, 2, kUsage, usageError + "nur eine Quelldatei erlaubt: \"prog.pic\", \"other.pic\"\n"},
      {{"-L", "--console"}, 2, kUsage, usageError + "keine Quelldatei angegeben\n"},
  };
  for (const ArgsCase& c : cases) {
    TScratchDir dir;
    dir.Write("prog.pic", "x:\n");
    // A display is configured: none of these may try to open a window.
    const TRunResult r = dir.Run(c.args, {"-u", "QT_QPA_PLATFORM", "DISPLAY=:4711"});
    const std::string label = c.args.front();
    EXPECT_EQ(r.Status, c.status) << label;
    EXPECT_EQ(r.Out, c.out) << label;
    EXPECT_EQ(r.Err, c.err) << label;
    // Help, version and usage errors assemble nothing, so prog.pic stays the only entry.
    EXPECT_EQ(dir.List(), std::vector<std::string>{"prog.pic"}) << label << ": nothing is assembled";
  }
}

TEST(Kalvor, AFailedWriteOnStandardOutputFailsTheRun) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "needs /dev/full";
  TScratchDir dir;
  dir.Write("prog.pic", "x:\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--console", "prog.pic"}, {"--help"}}) {
    // Standard output goes to /dev/full, so every write to it fails.
    const TRunResult r = dir.Run(args, {}, "/dev/full");
    EXPECT_EQ(r.Status, 1) << args.back();
    EXPECT_EQ(r.Err,
              "kalvor: Fehler: Standardausgabe kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger\n")
        << args.back();
  }
  // A failed write to standard output fails the run but does not stop the output files.
  EXPECT_EQ(dir.Read("prog.HEX"), kEndRecord) << "the outputs are still written";
}

#ifdef KALVOR_WITH_WINDOW
TEST(Kalvor, AnUnreachableDisplayFallsBackToTheTerminal) {
  TScratchDir dir;
  dir.Write("prog.pic", "x:\n");
  // The display is set but cannot be reached; the run must fall back to the terminal, note this on
  // standard error and still exit 0.
  const TRunResult r = dir.Run({"prog.pic"}, {"-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", "DISPLAY=:4711"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, kBanner + Names("prog.pic", "prog.HEX", "prog.PRN") + Done("0000"));
  EXPECT_EQ(r.Err, "kalvor: Hinweis: keine Verbindung zur grafischen Anzeige (DISPLAY=:4711), Ausgabe im Terminal\n");
}
#endif

// A source with the summary expected after pass 2 and the exact HEX file.
struct SummaryCase {
  const char* source;
  std::string summary;  // standard output after "Pass 2 ...done"
  std::string hex;
};

// The summary speaks of the HEX file: reserved words are neither code, fuses nor ID words.
TEST(Kalvor, SummaryReportsOnlyWordsTheHexFileHolds) {
  const std::string fusesOk = "Fuses\t@ \t2007h : programmiert!\n";
  const std::string fusesMissing = "Fuses\t@ \t2007h : fehlen! (manuell im Programmer einstellen!)\n";
  const std::string idOk = "ID\t2000 ..\t2003h : programmiert!\n";
  const std::string idMissing = "ID\t2000 ..\t2003h : fehlen!\n";
  const std::string codeTop = "Code\tbis \t0000h : Keine Fehler gefunden.\n";
  // DS reserves words without writing them, so a DS at 2007h or over 2000h to 2003h programs
  // nothing, and a DS after a NOP leaves the code top at 0000h. In the last case one word at 2003h
  // counts as programmed ID. The first record sits at 400C, twice 2006h, with checksum 0x100 minus
  // 0x81, which is 7F.
  const SummaryCase cases[] = {
      {" ORG 2007h\n DS 1\n", codeTop + fusesMissing + idMissing, kEndRecord},
      {" ORG 2000h\n DS 4\n", codeTop + fusesMissing + idMissing, kEndRecord},
      {" nop\n DS 10h\n", codeTop + fusesMissing + idMissing, ":020000000000FE\r\n" + kEndRecord},
      {" ORG 2006h\n DATA 1, 3FF1h\n ORG 2003h\n DATA 7\n", codeTop + fusesOk + idOk,
       ":04400C000100F13F7F\r\n:024006000700B1\r\n" + kEndRecord},
  };
  for (const SummaryCase& c : cases) {
    TScratchDir dir;
    dir.Write("prog.pic", c.source);
    const TRunResult r = dir.Console({"prog.pic"});
    EXPECT_EQ(r.Status, 0) << c.source;
    EXPECT_TRUE(EndsWith(r.Out, "Pass 2 ...done\n" + c.summary)) << c.source << "\n" << r.Out;
    EXPECT_EQ(dir.Read("prog.HEX"), c.hex) << c.source;
  }
}

struct CodeCase {
  const char* source;
  std::string hex;  // the HEX file of a clean run, or empty
  std::string err;  // standard error of a failed run
};

// Sources that once assembled silently into wrong code or data.
TEST(Kalvor, NothingIsDroppedOrMisplacedSilently) {
  // GOTO $-1 at 10h encodes 280F and CALL $ at 11h encodes 2011. BRA $-3 at 13h stores 1FCh, which
  // is -4 in nine bits: target 10h minus the next address 14h. The record lies at 0020, twice 10h,
  // and the character 'A'+1 gives 42.
  const CodeCase cases[] = {
      {" ORG 10h\n GOTO $-1\n CALL $\n goto $\n CORE14ENH\n BRA $-3\n", ":080020000F2811201228FC3307\r\n" + kEndRecord,
       ""},
      {" DATA 'A'+1, 5\n", ":0400000042000500B5\r\n" + kEndRecord, ""},
      {" DATA \"AB\"+1, 5\n", "", "prog.pic:1:11: Fehler: nach einer Zeichenkette wird \",\" erwartet\n"},
      {"SEG RAM\n nop\n", "", "prog.pic:2:5: Fehler: Diese Operation ist nur im CODE-Segment möglich\n"},
      {"led: BIT 6,3\n BSF led+1\n", "",
       "prog.pic:2:9: Fehler: nach einem BIT-Namen darf im Operanden nichts mehr folgen\n"},
  };
  for (const CodeCase& c : cases) {
    TScratchDir dir;
    dir.Write("prog.pic", c.source);
    const TRunResult r = dir.Console({"prog.pic"});
    // An expected error text means exit status 1; no text means a clean run, whose HEX file is
    // then compared.
    EXPECT_EQ(r.Status, c.err.empty() ? 0 : 1) << c.source;
    EXPECT_EQ(r.Err, c.err) << c.source;
    if (c.err.empty()) {
      EXPECT_EQ(dir.Read("prog.HEX"), c.hex) << c.source;
    }
  }
}

TEST(Kalvor, ConsoleArgumentWinsOverADisplay) {
  TScratchDir dir;
  dir.Write("prog.pic", "x:\n");
  // --console after the source still wins over a configured display and gives the plain terminal
  // run.
  const TRunResult r = dir.Run({"prog.pic", "--console"}, {"DISPLAY=:4711"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, kBanner + Names("prog.pic", "prog.HEX", "prog.PRN") + Done("0000"));
}

}  // namespace
}  // namespace kalvor::test
