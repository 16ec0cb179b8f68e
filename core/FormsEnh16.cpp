#include "AsmError.h"
#include "Forms.h"

namespace zoviv {

void FormMoviw(TAsmState& s) { SetError(s, "FormMoviw: noch nicht gebaut"); }
void FormAddfsr(TAsmState& s) { SetError(s, "FormAddfsr: noch nicht gebaut"); }
void FormMovlb(TAsmState& s) { SetError(s, "FormMovlb: noch nicht gebaut"); }
void FormMovlp(TAsmState& s) { SetError(s, "FormMovlp: noch nicht gebaut"); }
void FormBra(TAsmState& s) { SetError(s, "FormBra: noch nicht gebaut"); }
void FormBranchCond(TAsmState& s) { SetError(s, "FormBranchCond: noch nicht gebaut"); }
void FormRcall(TAsmState& s) { SetError(s, "FormRcall: noch nicht gebaut"); }
void FormMovff(TAsmState& s) { SetError(s, "FormMovff: noch nicht gebaut"); }
void FormLfsr(TAsmState& s) { SetError(s, "FormLfsr: noch nicht gebaut"); }

}  // namespace zoviv
