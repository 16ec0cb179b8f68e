// Expression evaluator: integers, floats, symbols, two operator levels and built-in functions.
#pragma once

#include <cstdint>

#include "AsmState.h"

namespace zoviv {

/// How deep parentheses and function arguments may nest in one expression.
inline constexpr int kMaxExprNesting = 100;

/// Rounds to the nearest integer, halves as the run's Rounding says.
double RoundNearest(const TAsmState& s, double x);

/// RoundNearest as a 32-bit integer; a value beyond that range fails the line.
std::int32_t RoundToInt32(TAsmState& s, double x);

/// Evaluates one operand from Pos; `terminator` may end it besides ',', ';' and the line end
/// (0 for none). Leaves Pos at the start of the ending token; sets ErrorText on failure.
TValue EvalExpression(TAsmState& s, char terminator);

/// EvalExpression with a float result rounded to an integer.
std::int32_t EvalInteger(TAsmState& s, char terminator);

}  // namespace zoviv
