/*
 * Evaluates one assembler operand by recursive descent: EvalExpression scans the first token,
 * Expression handles +, -, OR and XOR over Term, Term handles *, /, DIV, MOD, SHR, SHL and AND
 * over Factor, and Factor reads literals, parentheses, $, built-in functions and symbols. Each
 * value is a TValue marked int or float, and integer results wrap at 32 bits through unsigned
 * arithmetic. Errors go into the shared state through SetError, and each step checks Failed and
 * stops. Nesting depth lives in s.ExprDepth and is guarded by TNesting.
 */
#include "Expression.h"

#include <cmath>
#include <limits>

#include "AsmError.h"
#include "Messages.h"
#include "Scanner.h"
#include "Symbols.h"

namespace zoviv {
namespace {

using Int = std::int32_t;
using UInt = std::uint32_t;

// None means the current token is no operator of the level asked, which ends the loop in
// BinaryLevel.
enum class Op { Add, Sub, Or, Xor, Mul, Div, IntDiv, Mod, Shr, Shl, And, None };

TValue MakeInt(Int v) { return TValue{false, v, 0.0}; }

// An infinite or NaN result sets the error but is still returned as a float.
TValue MakeFloat(TAsmState& s, double v) {
  if (!std::isfinite(v)) SetError(s, msg::FloatUeberlauf);
  return TValue{true, 0, v};
}

// Integer arithmetic wraps at 32 bits.
Int Wrap(UInt v) { return static_cast<Int>(v); }

double AsFloat(const TValue& v) { return v.IsFloat ? v.FloatValue : v.IntValue; }

// A float is rounded by the run's rounding mode; outside 32 bits it yields 0 and an error.
Int AsInt(TAsmState& s, const TValue& v) { return v.IsFloat ? RoundToInt32(s, v.FloatValue) : v.IntValue; }

Op AddOp(const TAsmState& s) {
  if (s.Token == "+") return Op::Add;
  if (s.Token == "-") return Op::Sub;
  if (TokenIs(s, "OR")) return Op::Or;
  if (TokenIs(s, "XOR")) return Op::Xor;
  return Op::None;
}

Op MulOp(const TAsmState& s) {
  if (s.Token == "*") return Op::Mul;
  if (s.Token == "/") return Op::Div;
  if (TokenIs(s, "DIV")) return Op::IntDiv;
  if (TokenIs(s, "MOD")) return Op::Mod;
  if (TokenIs(s, "SHR")) return Op::Shr;
  if (TokenIs(s, "SHL")) return Op::Shl;
  if (TokenIs(s, "AND")) return Op::And;
  return Op::None;
}

// Operators that take no float on their left side.
bool RefusesFloatLeft(Op op) {
  return op == Op::Or || op == Op::Xor || op == Op::Mod || op == Op::Shr || op == Op::Shl || op == Op::And;
}

Int Divide(TAsmState& s, Int l, Int r) {
  if (r == 0) return SetError(s, msg::DivisionDurchNull), 0;
  // INT_MIN / -1 would overflow a 32-bit int, so it is reported instead of computed.
  if (l == std::numeric_limits<Int>::min() && r == -1) return SetError(s, msg::DivisionUeberlauf), 0;
  return l / r;
}

Int Remainder(TAsmState& s, Int l, Int r) {
  if (r == 0) return SetError(s, msg::DivisionDurchNull), 0;
  if (r == -1) return 0;  // also for the smallest integer, whose quotient overflows
  return l % r;
}

// Integer left operand: the right one is rounded when it is a float (except for * and /).
TValue ApplyIntLeft(TAsmState& s, Op op, Int l, const TValue& rv) {
  // Only * and / promote to float: 3 * 0.5 gives 1.5, while 3 + 1.6 rounds the right side to 2 and
  // gives 5.
  if (rv.IsFloat && (op == Op::Mul || op == Op::Div)) {
    if (op == Op::Mul) return MakeFloat(s, l * rv.FloatValue);
    if (rv.FloatValue == 0.0) return SetError(s, msg::DivisionDurchNull), TValue{};
    return MakeFloat(s, l / rv.FloatValue);
  }
  const Int r = AsInt(s, rv);
  if (Failed(s)) return {};
  // Unsigned arithmetic makes overflow a defined wrap: 0x7FFFFFFF + 1 gives -2147483648.
  const UInt ul = static_cast<UInt>(l), ur = static_cast<UInt>(r);
  switch (op) {
    case Op::Add:
      return MakeInt(Wrap(ul + ur));
    case Op::Sub:
      return MakeInt(Wrap(ul - ur));
    case Op::Or:
      return MakeInt(Wrap(ul | ur));
    case Op::Xor:
      return MakeInt(Wrap(ul ^ ur));
    case Op::And:
      return MakeInt(Wrap(ul & ur));
    case Op::Mul:
      return MakeInt(Wrap(ul * ur));
    // With two integers, / truncates like DIV: 7 / 2 gives 3 and -7 / 2 gives -3.
    case Op::Div:
    case Op::IntDiv:
      return MakeInt(Divide(s, l, r));
    case Op::Mod:
      return MakeInt(Remainder(s, l, r));
    case Op::Shr:
      // Shift counts keep only their low 5 bits, so SHL 33 acts as SHL 1; SHR is logical, so -1
      // SHR 28 gives 15.
      return MakeInt(Wrap(ul >> (ur & 31)));
    case Op::Shl:
      return MakeInt(Wrap(ul << (ur & 31)));
    case Op::None:
      break;
  }
  return {};
}

// Float left operand: +, -, * and / stay float; DIV works on rounded values.
TValue ApplyFloatLeft(TAsmState& s, Op op, double l, const TValue& rv) {
  const double r = AsFloat(rv);
  switch (op) {
    case Op::Add:
      return MakeFloat(s, l + r);
    case Op::Sub:
      return MakeFloat(s, l - r);
    case Op::Mul:
      return MakeFloat(s, l * r);
    case Op::Div:
      if (r == 0.0) return SetError(s, msg::DivisionDurchNull), TValue{};
      return MakeFloat(s, l / r);
    // Or, Xor, Mod, Shr, Shl and And never get here, because BinaryLevel refuses a float left side
    // first, and Apply sends IntDiv to ApplyIntLeft.
    default:
      return {};
  }
}

TValue Expression(TAsmState& s);

// Each parenthesis and function argument recurses; the bound keeps hostile input off the stack's end.
class TNesting {
 public:
  // The count rises before the check and the destructor always lowers it, so it stays balanced on
  // the error path too.
  explicit TNesting(TAsmState& s) : s_(s) {
    if (++s_.ExprDepth > kMaxExprNesting) SetError(s_, msg::ZuTiefVerschachtelt);
  }
  ~TNesting() { --s_.ExprDepth; }
  TNesting(const TNesting&) = delete;
  TNesting& operator=(const TNesting&) = delete;

 private:
  TAsmState& s_;
};

// "(" expression ")", with Token at the opening parenthesis.
TValue Parenthesised(TAsmState& s) {
  // The guard's depth error is checked before recursing, which stops the descent at the limit.
  const TNesting nesting(s);
  if (Failed(s)) return {};
  ScanToken(s);
  const TValue v = Expression(s);
  if (Failed(s)) return v;
  if (s.Token != ")") return SetError(s, msg::KlammerZuErwartet), v;
  ScanToken(s);
  return v;
}

// "$": the address of the current statement in the current segment.
TValue CurrentAddress(TAsmState& s) {
  const TValue v = MakeInt(s.Segment == SegCode ? s.CodePC : s.RamPC);
  ScanToken(s);
  return v;
}

enum class Fn { Hi, HiWord, Near, Lo, LoWord, Round, None };

Fn FunctionOf(const TAsmState& s) {
  if (TokenIs(s, "HI") || TokenIs(s, "HIGH")) return Fn::Hi;
  if (TokenIs(s, "HIWORD")) return Fn::HiWord;
  if (TokenIs(s, "NEAR")) return Fn::Near;
  if (TokenIs(s, "LO") || TokenIs(s, "LOW")) return Fn::Lo;
  if (TokenIs(s, "LOWORD")) return Fn::LoWord;
  if (TokenIs(s, "ROUND")) return Fn::Round;
  return Fn::None;
}

TValue Function(TAsmState& s, Fn fn) {
  ScanToken(s);
  if (s.Token != "(") return SetError(s, msg::KlammerAufErwartet), TValue{};
  const TValue a = Parenthesised(s);
  if (Failed(s)) return a;
  // ROUND takes ints or floats: ROUND(2.5) gives 2 under HalfEven and 3 otherwise.
  if (fn == Fn::Round) return MakeInt(AsInt(s, a));
  if (a.IsFloat) return SetError(s, msg::FloatNichtMoeglich), TValue{};
  const UInt v = static_cast<UInt>(a.IntValue);
  switch (fn) {
    case Fn::Hi:
      // HI(0x1234) gives 0x12 and LO gives 0x34; HIWORD(0x12345678) gives 0x1234; NEAR(0xFFF)
      // keeps 11 bits, giving 0x7FF.
      return MakeInt(Wrap((v >> 8) & 0xFF));
    case Fn::HiWord:
      return MakeInt(Wrap((v >> 16) & 0xFFFF));
    case Fn::Near:
      return MakeInt(Wrap(v & 0x7FF));
    case Fn::LoWord:
      return MakeInt(Wrap(v & 0xFFFF));
    default:
      // Only Lo reaches this case; Round returned earlier.
      return MakeInt(Wrap(v & 0xFF));
  }
}

TValue SymbolValue(TAsmState& s) {
  // A found symbol is left in CurSymbol.
  if (!FindSymbol(s, s.Token)) {
    SetError(s, msg::BezeichnerPrefix, s.Token, msg::NichtBekanntSuffix);
    return {};
  }
  const TSymbol& sym = *s.CurSymbol;
  TValue v;
  if (sym.ValueType == VtInt) {
    v = MakeInt(sym.IntValue);
  } else if (sym.ValueType == VtFloat) {
    v = TValue{true, 0, sym.FloatValue};
  } else {
    SetError(s, msg::WederIntNochFloat);
    return {};
  }
  ScanToken(s);
  return v;
}

TValue Factor(TAsmState& s) {
  TValue v;
  // An empty token means the line ended where an operand was needed.
  if (s.Token.empty()) return SetError(s, msg::BezeichnerErwartet), v;
  const char first = s.Token[0];
  if (s.Token == "'") return ReadCharLiteral(s, v), v;
  if (s.Token == "(") return Parenthesised(s);
  if (s.Token == "$") return CurrentAddress(s);
  if (s.Token == "+" || s.Token == "-") {
    // A sign belongs to a number literal; it is not a general unary operator.
    const bool negate = s.Token == "-";
    ScanToken(s);
    ReadNumber(s, v);
    if (negate) {
      if (v.IsFloat)
        v.FloatValue = -v.FloatValue;
      else
        v.IntValue = Wrap(0u - static_cast<UInt>(v.IntValue));
    }
    return v;
  }
  // A B or b directly followed by a quote is read as a number literal, not as a symbol name.
  if (IsDigit(first) || ((first == 'B' || first == 'b') && PeekChar(s) == '\'')) return ReadNumber(s, v), v;
  if (const Fn fn = FunctionOf(s); fn != Fn::None) return Function(s, fn);
  return SymbolValue(s);
}

TValue Apply(TAsmState& s, Op op, const TValue& l, const TValue& r) {
  // DIV rounds a float left side first: 7.6 DIV 2 becomes 8 DIV 2, giving 4.
  if (op == Op::IntDiv) {
    const Int li = AsInt(s, l);
    if (Failed(s)) return {};
    return ApplyIntLeft(s, op, li, r);
  }
  return l.IsFloat ? ApplyFloatLeft(s, op, l.FloatValue, r) : ApplyIntLeft(s, op, l.IntValue, r);
}

// Shared loop of both operator levels, left-associative: 10 - 3 - 2 gives 5.
template <Op (*ReadOp)(const TAsmState&), TValue (*Operand)(TAsmState&)>
TValue BinaryLevel(TAsmState& s) {
  TValue l = Operand(s);
  while (!Failed(s)) {
    const Op op = ReadOp(s);
    if (op == Op::None) break;
    // The refusal comes before the right operand is scanned, so 1.5 AND 3 fails at AND.
    if (l.IsFloat && RefusesFloatLeft(op)) return SetError(s, msg::FloatNichtMoeglich), l;
    ScanToken(s);
    const TValue r = Operand(s);
    // When the right operand fails, the last good left value is returned with the error set.
    if (Failed(s)) break;
    l = Apply(s, op, l, r);
  }
  return l;
}

TValue Term(TAsmState& s) { return BinaryLevel<MulOp, Factor>(s); }

TValue Expression(TAsmState& s) { return BinaryLevel<AddOp, Term>(s); }

}  // namespace

double RoundNearest(const TAsmState& s, double x) {
  // Under the default floating-point rounding mode, nearbyint sends halves to even (2.5 gives 2),
  // while std::round sends them away from zero (2.5 gives 3).
  return s.Rounding == TRounding::HalfEven ? std::nearbyint(x) : std::round(x);
}

std::int32_t RoundToInt32(TAsmState& s, double x) {
  const double r = RoundNearest(s, x);
  // The negated test also catches NaN, which fails every comparison.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
    SetError(s, msg::FloatZuGross);
    return 0;
  }
  return static_cast<std::int32_t>(r);
}

TValue EvalExpression(TAsmState& s, char terminator) {
  TValue v = MakeInt(-1);
  ScanToken(s);
  // A comment right where the operand should be leaves the operand missing.
  if (s.Token.empty() || s.Token == ";") return SetError(s, msg::OperandErwartet), v;
  v = Expression(s);
  if (Failed(s)) return v;
  // Rewinding to the token that ended the expression lets callers read it again with PeekChar or
  // TakeComma.
  s.Pos = s.TokenStart;
  const char c = PeekChar(s);
  // With terminator 0, only ';', ',' or the line end may follow; a non-zero terminator such as '['
  // is accepted as well.
  if (c != ';' && c != ',' && c != 0 && (terminator == 0 || c != terminator)) SetError(s, msg::EndeErwartet);
  return v;
}

std::int32_t EvalInteger(TAsmState& s, char terminator) {
  const TValue v = EvalExpression(s, terminator);
  // On failure the integer field is returned unrounded.
  if (Failed(s)) return v.IntValue;
  return AsInt(s, v);
}

}  // namespace zoviv
