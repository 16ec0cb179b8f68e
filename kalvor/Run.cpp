/*
 * Runs one assembly for Kalvor: it derives the output names from the source name, finds the
 * source's spelling on disk, and hands the shared assembler Kalvor's rounding and German texts.
 */
#include "Run.h"

#include "AsmRun.h"
#include "FileNames.h"
#include "Texts.h"

namespace kalvor {
namespace {

zoviv::files::TRunOptions KalvorOptions(bool addressListRequested) {
  zoviv::files::TRunOptions o;
  // Halves are rounded away from zero.
  o.Rounding = zoviv::TRounding::HalfAwayFromZero;
  o.AddressListRequested = addressListRequested;
  zoviv::files::TRunTexts& t = o.Texts;
  t.Names = text::Names;
  t.Pass1 = text::Pass1;
  // Pass1Done serves as the pass 2 text, because it also closes the pass 1 line.
  t.Pass2 = text::Pass1Done;
  t.Done = text::Pass2Done;
  t.SourceMissing = text::NichtGefunden;
  t.SourceProblem = text::QuellProblem;
  t.OutputProblem = text::AusgabeProblem;
  t.Summary = text::Summary;
  t.FusesOk = text::FusesOk;
  t.FusesMissing = text::FusesFehlen;
  t.IdOk = text::IdOk;
  t.IdMissing = text::IdFehlen;
  t.Pass2Failed = text::MitFehlern;
  t.ErrorReport = text::Report;
  return o;
}

}  // namespace

int RunAssembler(std::string_view source, bool addressListRequested, TOutput& out) {
  zoviv::files::TFileNames names = zoviv::files::DeriveFileNames(source);
  // "prog" becomes "prog.PIC"; on Linux the file is as likely called "prog.pic".
  names.SourceName = zoviv::files::FindCaseVariant(names.SourceName);
  const zoviv::files::TRunResult r = zoviv::files::RunAssembly(names, KalvorOptions(addressListRequested), out);
  // Any failure, whether in the source, a missing file or I/O, becomes exit status 1.
  return r.Success() ? kExitOk : kExitFailed;
}

}  // namespace kalvor
