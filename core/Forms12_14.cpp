#include "AsmError.h"
#include "Forms.h"

namespace zoviv {

void FormNone(TAsmState& s) { SetError(s, "FormNone: noch nicht gebaut"); }
void FormFile(TAsmState& s) { SetError(s, "FormFile: noch nicht gebaut"); }
void FormFileDest(TAsmState& s) { SetError(s, "FormFileDest: noch nicht gebaut"); }
void FormBit(TAsmState& s) { SetError(s, "FormBit: noch nicht gebaut"); }
void FormSkip(TAsmState& s) { SetError(s, "FormSkip: noch nicht gebaut"); }
void FormLiteral(TAsmState& s) { SetError(s, "FormLiteral: noch nicht gebaut"); }
void FormCall(TAsmState& s) { SetError(s, "FormCall: noch nicht gebaut"); }
void FormGoto(TAsmState& s) { SetError(s, "FormGoto: noch nicht gebaut"); }
void FormReturn(TAsmState& s) { SetError(s, "FormReturn: noch nicht gebaut"); }

}  // namespace zoviv
