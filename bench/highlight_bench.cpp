// Opens a big PIC source in Orvix's real window with highlighting on and measures what a user
// waits for: opening, jumping to the end, typing there, switching the highlighter, and (for
// comparison) styling the whole text at once.
//
//   highlight_bench [LINES] [--plain | --listening]
// LINES defaults to 1000000; --plain takes the highlighter off the editor, for comparison; --listening
// runs as if a screen reader listened (the editors then report every text change to it).
// Run with QT_QPA_PLATFORM=offscreen or on a display.
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "Editor.h"
#include "Highlighter.h"
#include "MainUnit.h"
#include "SynAnySyn.h"

namespace {

using Sci = QsciScintillaBase;

QByteArray Source(long lines) {
  static const char* const kLines[] = {
      "loop%ld: movlw   0FEh            ; line %ld, a comment with \"quotes\"\n",
      "        movwf   TRISB AND 7Fh\n",
      "        btfss   STATUS,Z        ; skip when zero\n",
      "        TITLE   \"text; not a comment\"\n",
      "        decfsz  count1,F\n",
  };
  QByteArray text;
  text.reserve(lines * 40);
  char buf[128];
  for (long i = 0; i < lines; ++i) {
    std::snprintf(buf, sizeof buf, kLines[i % 5], i, i);
    text += buf;
  }
  return text;
}

void Settle(TEditor* editor) {
  editor->viewport()->repaint();
  QApplication::processEvents();
}

double Ms(QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// Types `keys` letters where the caret is; the average and the longest time per key, paint included.
std::pair<double, double> Type(TEditor* editor, int keys) {
  double sum = 0, longest = 0;
  QElapsedTimer timer;
  for (int i = 0; i < keys; ++i) {
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(editor, &press);
    Settle(editor);
    const double ms = Ms(timer);
    sum += ms;
    longest = std::max(longest, ms);
  }
  return {sum / keys, longest};
}

// Style of the first character of `line`, and whether the line's comment got its attribute.
int StyleAtLine(TEditor* editor, long line) {
  const long pos = editor->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  return static_cast<int>(editor->SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
  const std::string option = argc > 2 ? argv[2] : "";
  const bool highlight = option != "--plain";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("big.pic"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(Source(lines));
  }
  TMainForm form;
  form.resize(1000, 700);
  form.show();
  QApplication::processEvents();

  QElapsedTimer timer;
  timer.start();
  TEditor* editor = form.OpenFileTab(path, true);
  if (!highlight) editor->setLexer(nullptr);
  if (option == "--listening") QAccessible::setActive(true);  // what the platform says when a reader starts
  Settle(editor);
  const double openMs = Ms(timer);

  constexpr int kKeys = 20;
  const auto [topAverage, topLongest] = Type(editor, kKeys);

  timer.restart();
  editor->SendScintilla(Sci::SCI_DOCUMENTEND);
  Settle(editor);
  const double endMs = Ms(timer);
  const long styledTo = editor->SendScintilla(Sci::SCI_GETENDSTYLED);
  const long length = editor->SendScintilla(Sci::SCI_GETLENGTH);
  const int styleAtEnd = StyleAtLine(editor, lines - 5);
  const int styleInMiddle = StyleAtLine(editor, lines / 2);

  const auto [endAverage, endLongest] = Type(editor, kKeys);

  // What one replacement of search and replace does to the text: a target replaced near the end.
  timer.restart();
  for (int i = 0; i < kKeys; ++i) {
    const long end = editor->SendScintilla(Sci::SCI_GETLENGTH);
    editor->SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(end - 3), end - 1);
    editor->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(-1), "xyz");
  }
  const double replaceMs = Ms(timer) / kKeys;

  std::printf("lines %ld, %ld bytes, highlighting %s\n", lines, length, highlight ? "on" : "off");
  std::printf("open and first paint       %8.1f ms\n", openMs);
  std::printf(
      "Ctrl+End and paint         %8.1f ms  (styled part ends at byte %ld; style near the end %d, in the middle %d)\n",
      endMs, styledTo, styleAtEnd, styleInMiddle);
  std::printf("typing at the top          %8.2f ms per key on average, %.2f ms at most (%d keys)\n", topAverage,
              topLongest, kKeys);
  std::printf("typing at the end          %8.2f ms per key on average, %.2f ms at most (%d keys)\n", endAverage,
              endLongest, kKeys);
  std::printf("one replacement at the end %8.2f ms\n", replaceMs);
  if (!highlight) return 0;

  timer.restart();
  form.Highlighter()->SetBuiltinHighlighter();
  Settle(editor);
  std::printf("switch to PIC intern       %8.1f ms\n", Ms(timer));

  timer.restart();
  form.Highlighter()->SynAnySyn()->styleText(0, static_cast<int>(editor->SendScintilla(Sci::SCI_GETLENGTH)));
  std::printf("styling the whole text     %8.1f ms  (what styling without the visible-part rule would cost)\n",
              Ms(timer));
  return 0;
}
