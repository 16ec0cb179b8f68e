#include "AsmError.h"
#include "Directives.h"

namespace zoviv {

void DirBitDefine(TAsmState& s) { SetError(s, "DirBitDefine: noch nicht gebaut"); }
void DirBitList(TAsmState& s) { SetError(s, "DirBitList: noch nicht gebaut"); }
void DirCoreSelect(TAsmState& s) { SetError(s, "DirCoreSelect: noch nicht gebaut"); }
void DirDataCount(TAsmState& s) { SetError(s, "DirDataCount: noch nicht gebaut"); }
void DirDataEmit(TAsmState& s) { SetError(s, "DirDataEmit: noch nicht gebaut"); }
void DirDsCount(TAsmState& s) { SetError(s, "DirDsCount: noch nicht gebaut"); }
void DirDsList(TAsmState& s) { SetError(s, "DirDsList: noch nicht gebaut"); }
void DirEnd(TAsmState& s) { SetError(s, "DirEnd: noch nicht gebaut"); }
void DirEquDefine(TAsmState& s) { SetError(s, "DirEquDefine: noch nicht gebaut"); }
void DirEquList(TAsmState& s) { SetError(s, "DirEquList: noch nicht gebaut"); }
void DirOrg(TAsmState& s) { SetError(s, "DirOrg: noch nicht gebaut"); }
void DirSeg(TAsmState& s) { SetError(s, "DirSeg: noch nicht gebaut"); }

}  // namespace zoviv
