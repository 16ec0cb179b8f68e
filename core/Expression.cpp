#include "Expression.h"

#include <cmath>

#include "AsmError.h"

namespace zoviv {

double RoundNearest(const TAsmState& s, double x) {
  return s.Rounding == TRounding::HalfEven ? std::nearbyint(x) : std::round(x);
}

TValue EvalExpression(TAsmState& s, char) {
  SetError(s, "Ausdr\xFC" "cke fehlen noch");
  return {};
}

std::int32_t EvalInteger(TAsmState& s, char terminator) {
  const TValue v = EvalExpression(s, terminator);
  return v.IsFloat ? static_cast<std::int32_t>(RoundNearest(s, v.FloatValue)) : v.IntValue;
}

}  // namespace zoviv
