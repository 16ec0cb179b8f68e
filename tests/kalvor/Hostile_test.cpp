// Hostile inputs through the real program: every run ends with a clear message or a correct
// result, with the right exit status, and writes nothing but its HEX file and listing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "KalvorRunner.h"

namespace kalvor::test {
namespace {

// One row of the table that the first test walks through; each row gets a scratch directory of its
// own, so no case sees files left by another.
struct HostileCase {
  const char* name;
  std::function<void(const TScratchDir&)> setup;  // writes p.pic and whatever else it needs
  // Expected exit status; it also picks the stream searched for the message, standard output when
  // it is 0 and standard error otherwise.
  int status;
  const char* message;  // expected in standard error (failures) or standard output (successes)
  // When false, a failing run may still leave a partial p.PRN, which the test accepts without
  // counting it as an unexpected file.
  bool outputs;         // p.HEX and p.PRN exist afterwards
};

// Every case names its source p.pic, which is the only argument the test passes to the program.
void Source(const TScratchDir& d, const std::string& text) { d.Write("p.pic", text); }

const HostileCase kCases[] = {
    {"empty file", [](auto& d) { Source(d, ""); }, 0, "Keine Fehler gefunden", true},
    {"binary with NUL bytes", [](auto& d) { Source(d, std::string("\0\1NOP\0\n\xff\xfe\n", 10)); }, 1,
     "p.pic:2:2: Fehler: illegale Operation", false},
    {"10 MB single line", [](auto& d) { Source(d, " nop" + std::string(10'000'000, ' ') + "; end"); }, 0,
     "Code\tbis \t0000h", true},
    {"1,000,000 labels",
     [](auto& d) {
       // The source holds one line per label, L0: through L999999:, so it runs to about ten
       // megabytes.
       std::string src;
       for (int i = 0; i < 1'000'000; ++i) src += "L" + std::to_string(i) + ":\n";
       // The goto names L999999, the last label defined above.
       Source(d, src + " goto L999999\n");
     },
     0, "Keine Fehler gefunden", true},
    {"identifier of 10,000 characters",
     [](auto& d) { Source(d, std::string(10'000, 'x') + ":\n goto " + std::string(64, 'x') + "\n"); }, 0,
     "Keine Fehler gefunden", true},
    {"DATA string of 30,000 characters", [](auto& d) { Source(d, " DATA \"" + std::string(30'000, 'a') + "\"\n"); }, 0,
     "Code\tbis \t0000h", true},  // the code end counts only below 2000h
    {"DATA string of 100,000 characters", [](auto& d) { Source(d, " DATA \"" + std::string(100'000, 'a') + "\"\n"); },
     1, "p.pic:1:32777: Fehler: Code-Adresse ab 8000h ist im HEX-Format nicht darstellbar", false},
    {"include of itself", [](auto& d) { Source(d, " INCLUDE p.pic\n"); }, 1,
     "Fehler: ! Include-Dateien zu tief verschachtelt (höchstens 7 Ebenen)", false},
    {"include chain 9 deep",
     [](auto& d) {
       // p.pic includes i1.inc, and each iN.inc includes iN+1.inc. i9.inc names i10.inc, which is
       // never written, and the expected message points into i7.inc, so the run must stop at the
       // depth limit before any missing file is looked for.
       Source(d, " INCLUDE i1.inc\n");
       for (int i = 1; i <= 9; ++i)
         d.Write("i" + std::to_string(i) + ".inc", " INCLUDE i" + std::to_string(i + 1) + ".inc\n");
     },
     1, "i7.inc:1:16: Fehler: ! Include-Dateien zu tief verschachtelt (höchstens 7 Ebenen)", false},
    {"include of a directory",
     [](auto& d) {
       // The file inside sub is there only so that sub exists as a directory for the INCLUDE to
       // name.
       d.Write("sub/keep", "");
       Source(d, " INCLUDE sub\n");
     },
     1, "p.pic:1:13: Fehler: ! kann Datei \"sub\" nicht lesen: ist ein Verzeichnis", false},
    {"mixed line ends", [](auto& d) { Source(d, "a:\r b:\n c:\r\n bad\n"); }, 1,
     "p.pic:4:5: Fehler: illegale Operation", false},
    {"invalid UTF-8 taken as Windows-1252", [](auto& d) { Source(d, "; caf\xe9 \xff\xc3\n nop\n"); }, 0,
     "Keine Fehler gefunden", true},
    {"UTF-8 character outside Windows-1252 in a comment", [](auto& d) { Source(d, " nop\n; \xe2\x86\x92 arrow\n"); }, 0,
     "Keine Fehler gefunden", true},
    {"UTF-8 character outside Windows-1252 in a string", [](auto& d) { Source(d, " DATA \"\xe2\x86\x92\"\n"); }, 1,
     "p.pic:1:8: Fehler: ! Zeichen ist in Windows-1252 nicht darstellbar", false},
    {"include of a device", [](auto& d) { Source(d, " INCLUDE /dev/zero\n"); }, 1,
     "p.pic:1:19: Fehler: ! kann Datei \"/dev/zero\" nicht lesen: keine gewöhnliche Datei", false},
    {"include of a FIFO",
     [](auto& d) {
       // The FIFO pipe.inc is created after the source and has no writer; the expected message is
       // the one for a file that is not a regular file.
       Source(d, " INCLUDE pipe.inc\n");
       ::mkfifo(d.Path("pipe.inc").c_str(), 0644);
     },
     1, "p.pic:1:18: Fehler: ! kann Datei \"pipe.inc\" nicht lesen: keine gewöhnliche Datei", false},
    {"source is a FIFO", [](auto& d) { ::mkfifo(d.Path("p.pic").c_str(), 0644); }, 1,
     "p.pic: Fehler: kann nicht gelesen werden: keine gewöhnliche Datei", false},
    {"source is a link to a device", [](auto& d) { ::symlink("/dev/zero", d.Path("p.pic").c_str()); }, 1,
     "p.pic: Fehler: kann nicht gelesen werden: keine gewöhnliche Datei", false},
    {"ORG past the top", [](auto& d) { Source(d, " ORG 0FFFFh\n"); }, 1,
     "p.pic:1:12: Fehler: Wert außerhalb des zulässigen Bereiches", false},
    {"DS wraps the counter past FFFFh", [](auto& d) { Source(d, " DS 0FFFFh\n DS 2\n nop\n"); }, 0, "Code\tbis \t0001h",
     true},
    {"words at 8000h and above", [](auto& d) { Source(d, " DS 7FFFh\n nop\n nop\n"); }, 1,
     "p.pic:3:5: Fehler: Code-Adresse ab 8000h ist im HEX-Format nicht darstellbar", false},
    {"numbers at their limits",
     [](auto& d) {
       // 255 and -128 are the two ends accepted by movlw, and the EQU value 2147483647 is the
       // largest that parses; the case just past it follows.
       Source(d,
              " movlw 255\n movlw -128\n DATA 65535, -2147483647, 0FFFFFFFFh\n"
              "big: EQU 2147483647\n DATA big AND 0FFFFh\n");
     },
     0, "Keine Fehler gefunden", true},
    {"number beyond the limit", [](auto& d) { Source(d, " DATA 2147483648\n"); }, 1,
     "p.pic:1:17: Fehler: Fehler im Ausdruck", false},
    // Nesting deep enough to overflow the stack ends with a message instead.
    {"100,000 nested parentheses", [](auto& d) { Source(d, " movlw " + std::string(100'000, '(') + "1\n"); }, 1,
     "p.pic:1:109: Fehler: Ausdruck zu tief verschachtelt (höchstens 100 Klammerebenen)", false},
    {"LOW nested 50,000 deep in EQU",
     [](auto& d) {
       // Each LOW( adds four characters after the seven of "x: EQU ", so the 101st LOW( fills
       // columns 408 to 411, and column 412 is the first one past the hundredth level. By the same
       // count the parenthesis case above gives column 109.
       std::string expr;
       for (int i = 0; i < 50'000; ++i) expr += "LOW(";
       Source(d, "x: EQU " + expr + "1" + std::string(50'000, ')') + "\n");
     },
     1, "p.pic:1:412: Fehler: Ausdruck zu tief verschachtelt (höchstens 100 Klammerebenen)", false},
    {"literal beyond the limit", [](auto& d) { Source(d, " movlw 256\n"); }, 1,
     "p.pic:1:11: Fehler: Wert außerhalb des zulässigen Bereiches", false},
};

// Each case checks its exit status, its message and the exact set of files left in the work
// directory.
TEST(KalvorHostile, EveryInputEndsCleanlyAndWritesOnlyItsOutputs) {
  for (const HostileCase& c : kCases) {
    TScratchDir dir;
    c.setup(dir);
    // The listing is taken before the run, so any file the program creates beyond its outputs
    // shows up in the final comparison.
    std::vector<std::string> expected = dir.List();
    const TRunResult r = dir.Console({"p.pic"});
    EXPECT_EQ(r.Status, c.status) << c.name << "\n" << r.Err;
    const std::string& stream = c.status == 0 ? r.Out : r.Err;
    // Only the first 400 characters of the stream are printed on a mismatch, which keeps
    // megabyte-sized output out of the log.
    EXPECT_NE(stream.find(c.message), std::string::npos) << c.name << ": " << stream.substr(0, 400);
    if (c.outputs) {
      expected.push_back("p.HEX");
      expected.push_back("p.PRN");
      // List returns names sorted, so the expected list is sorted again after the additions to
      // compare equal.
      std::sort(expected.begin(), expected.end());
      // A complete HEX file ends with the Intel HEX end-of-file record followed by CRLF.
      EXPECT_TRUE(dir.Read("p.HEX").ends_with(":00000001FF\r\n")) << c.name;
    } else if (c.status != 0 && dir.Exists("p.PRN")) {
      // A pass-2 failure leaves the listing as far as it was written, and no HEX file.
      expected.push_back("p.PRN");
      std::sort(expected.begin(), expected.end());
    }
    EXPECT_EQ(dir.List(), expected) << c.name;
  }
}

// Peak memory of one kalvor run in KiB, measured by GNU time for the program alone (a forked child
// would also count its parent's pages).
long PeakKiB(const TScratchDir& dir, const std::string& source) {
  // GNU time's %M is the maximum resident set size in KiB, written to the file peak in the work
  // directory; the program's own output is discarded.
  const std::string cmd = "cd '" + dir.Path("") + "' && /usr/bin/time -f %M -o peak '" KALVOR_BINARY "' --console " +
                          source + " >/dev/null 2>&1";
  // A failing run gives -1, which the assertion on small rejects.
  if (std::system(cmd.c_str()) != 0) return -1;
  return std::stol(dir.Read("peak"));
}

TEST(KalvorHostile, MemoryStaysFlatWhileTheOutputsGrow) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory says nothing about the program's own";
#endif
  // Memory is measured only through GNU time at this path, so the test skips when that binary
  // cannot be executed.
  if (::access("/usr/bin/time", X_OK) != 0) GTEST_SKIP() << "needs /usr/bin/time";
  TScratchDir dir;
  dir.Write("small.pic", " nop\n");
  {
    // Twenty sections of 20,000 lines each give 400,000 listing lines, but each ORG 0 restarts the
    // address, so the code only ever reaches 4E1Fh and stays below 8000h.
    std::ofstream out(dir.Path("big.pic"), std::ios::binary);
    for (int section = 0; section < 20; ++section) {
      out << " ORG 0\n";
      for (int i = 0; i < 20'000; ++i) out << " nop ; a comment that makes every listing line longer\n";
    }
  }
  const long small = PeakKiB(dir, "small.pic");
  const long big = PeakKiB(dir, "big.pic");
  ASSERT_GT(small, 0);
  ASSERT_GT(dir.Read("big.PRN").size(), 30'000'000u);
  // The limit is 4 MiB of peak memory beyond the one-line run, however large the listing and the
  // HEX file grow.
  EXPECT_LT(big - small, 4 * 1024) << "KiB more for a 30 MB listing: the outputs must stream";
}

TEST(KalvorHostile, PermissionProblemsAreReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads and writes everything";
  TScratchDir dir;
  dir.Write("p.pic", " nop\n");
  // With mode 0 the source cannot be opened, and the message must name the file.
  ASSERT_EQ(::chmod(dir.Path("p.pic").c_str(), 0), 0);
  TRunResult r = dir.Console({"p.pic"});
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Err.find("p.pic"), std::string::npos) << r.Err;
  ASSERT_EQ(::chmod(dir.Path("p.pic").c_str(), 0644), 0);

  TScratchDir locked;
  locked.Write("out/p.pic", " nop\n");
  // With mode 0555 the directory can still be read, but no new file can be created in it, so the
  // message must name p.HEX.
  ASSERT_EQ(::chmod(locked.Path("out").c_str(), 0555), 0);
  r = locked.Console({"out/p.pic"});
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Err.find("p.HEX"), std::string::npos) << r.Err;
  ::chmod(locked.Path("out").c_str(), 0755);
}

}  // namespace
}  // namespace kalvor::test
