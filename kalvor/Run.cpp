#include "Run.h"

#include <cerrno>
#include <string>

#include "FileHost.h"
#include "FileNames.h"
#include "IoText.h"
#include "TextCodec.h"
#include "Texts.h"
#include "Zoviv.h"

namespace kalvor {
namespace {

enum class TPass2Result { Ok, AsmFailed, IoFailed };

void ShowNames(const TFileNames& n, TOutput& out) {
  std::string t(text::Uebersetze);
  t.append(n.SourceName).append(text::Nach).append(n.HexName).append(text::HexDatei);
  t.append(n.ListName).append(text::ListeDatei);
  out.Show(t);
}

// `what` is one of the " kann nicht ..." texts; the message names the file and the cause.
void ShowFileProblem(TOutput& out, std::string_view before, const std::string& file, std::string_view what, int err) {
  const std::string cause = CauseText(err);
  std::string t(before);
  t.append(text::Datei).append(file).append(what).append(cause).append("\r");
  out.Show(t);
  out.ReportFileError(file, std::string(what.substr(1)).append(cause));
}

void ShowMissingSource(TOutput& out, const std::string& name, int err) {
  if (err != ENOENT && err != ENOTDIR) return ShowFileProblem(out, "", name, text::NichtLesbar, err);
  out.Show(std::string(text::Datei).append(name).append(text::NichtGefunden));
  out.ReportFileError(name, text::DateiFehlt);
}

void WriteListSummary(const zoviv::TAsmState& s, TFileHost& host) {
  const std::string top = zoviv::Hex4(static_cast<std::uint32_t>(s.CodeTop));
  for (const std::string_view part :
       {text::ListShort, text::ListEol, text::ListCodeBis, std::string_view(top), text::ListKeineFehler, text::ListEol,
        s.ConfigWordSeen ? text::ListFusesOk : text::ListFusesFehlen, text::ListEol,
        s.IdWordsSeen ? text::ListIdOk : text::ListIdFehlen, text::ListEol})
    host.WriteList(part);
}

std::string SummaryText(const zoviv::TAsmState& s) {
  std::string t(text::CodeBis);
  t.append(zoviv::Hex4(static_cast<std::uint32_t>(s.CodeTop))).append(text::KeineFehler);
  t.append(s.ConfigWordSeen ? text::FusesOk : text::FusesFehlen);
  t.append(s.IdWordsSeen ? text::IdOk : text::IdFehlen);
  return t;
}

// An output name that is one of the sources would destroy it when the outputs are created.
bool OutputsClashWithSources(const TFileNames& n, const TFileHost& host, TOutput& out) {
  for (const std::string* name : {&n.HexName, &n.ListName}) {
    if (!host.IsSource(*name)) continue;
    out.Show(std::string("\r").append(text::Datei).append(*name).append(text::IstQuelle).append("\r"));
    out.ReportFileError(*name, text::IstQuelle.substr(1));
    return true;
  }
  return false;
}

TPass2Result RunPass2(zoviv::TAsmState& s, const TFileNames& n, TFileHost& host, TOutput& out) {
  if (OutputsClashWithSources(n, host, out)) return TPass2Result::IoFailed;
  if (!host.CreateOutputs(n.HexName, n.ListName)) {
    const TOutFile& failed = *host.FailedOutput();
    ShowFileProblem(out, "\r", failed.Name(), text::NichtAnlegbar, failed.Error());
    host.CloseOutputs();
    return TPass2Result::IoFailed;
  }
  host.WriteList(text::ListEol);
  host.WriteList(text::ListTitle);
  host.WriteList(text::ListEol);
  const bool ok = zoviv::Pass2(s, true, true);
  if (ok) WriteListSummary(s, host);
  host.WriteList(text::ListEol);
  zoviv::WriteSymbolList(s);
  const bool written = host.CloseOutputs();
  if (!written) {
    const TOutFile& failed = *host.FailedOutput();
    ShowFileProblem(out, "\r", failed.Name(), text::NichtSchreibbar, failed.Error());
  }
  if (!ok) {
    out.Show(text::MitFehlern);
    return TPass2Result::AsmFailed;
  }
  if (!written) return TPass2Result::IoFailed;
  out.Show(text::Pass2Done);
  out.Show(SummaryText(s));
  return TPass2Result::Ok;
}

// The failing line with "?" at the error column, the message and the place.
void ShowErrorReport(const zoviv::TAsmState& s, const TFileHost& host, TOutput& out) {
  const int pos = host.FaultColumn() != 0 ? host.FaultColumn() : s.Pos;
  std::string line = s.Line;
  if (pos > static_cast<int>(line.size()))
    line += '?';
  else
    line.insert(static_cast<std::size_t>(pos > 0 ? pos - 1 : 0), 1, '?');
  const std::string& file = host.FileAt(s.IncludeDepth);
  const std::string message = zoviv::Cp1252ToUtf8(s.ErrorText);
  std::string t = zoviv::Cp1252ToUtf8(line);
  t.append("\r\r").append(text::Fehler).append(message).append(text::In);
  t.append("\"").append(file).append(text::Zeile).append(std::to_string(s.LineNo));
  t.append(text::BeiPos).append(std::to_string(pos));
  out.Show("\r");
  out.Show(t);
  out.ReportError(file, s.LineNo, pos, message);
}

}  // namespace

int RunAssembler(std::string_view source, bool addressListRequested, TOutput& out) {
  TFileNames n = DeriveFileNames(source);
  // "prog" becomes "prog.PIC"; on Linux the file is as likely called "prog.pic".
  n.SourceName = FindCaseVariant(n.SourceName);
  ShowNames(n, out);
  TFileHost host(n.SourceDir);
  if (const int err = host.OpenMain(n.SourceName)) {
    ShowMissingSource(out, n.SourceName, err);
    return kExitFailed;
  }
  zoviv::TAsmState s;
  s.Host = &host;
  s.Rounding = zoviv::TRounding::HalfAwayFromZero;
  s.AddressListRequested = addressListRequested;
  out.Show(text::Pass1);
  TPass2Result result = TPass2Result::AsmFailed;
  if (zoviv::Pass1(s)) {
    out.Show(text::Pass1Done);
    result = RunPass2(s, n, host, out);
  }
  if (result == TPass2Result::AsmFailed) ShowErrorReport(s, host, out);
  host.CloseSources();
  return result == TPass2Result::Ok ? kExitOk : kExitFailed;
}

}  // namespace kalvor
