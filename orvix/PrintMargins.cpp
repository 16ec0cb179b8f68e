/*
 * Converts page margins between millimetres and the user's unit, formats them for display and
 * reads typed numbers back. Both conversions use the one millimetres-per-unit factor, so FromMM
 * and ToMM undo each other, and FormatMargin rounds to a per-unit digit count before trimming.
 */
#include "PrintMargins.h"

#include <cmath>

namespace {

double MMPerUnit(TUnitSystem unit) {
  switch (unit) {
    case TUnitSystem::MM:
      return 1.0;
    case TUnitSystem::CM:
      return 10.0;
    case TUnitSystem::Inches:
      return 25.4;
    case TUnitSystem::ThousandthsOfInches:
      return 0.0254;
  }
  // Reached only for a value outside the enumerators, which then counts as millimetres.
  return 1.0;
}

int Decimals(TUnitSystem unit) {
  switch (unit) {
    case TUnitSystem::MM:
      return 2;
    case TUnitSystem::CM:
      return 3;
    case TUnitSystem::Inches:
      return 4;
    case TUnitSystem::ThousandthsOfInches:
      return 1;
  }
  return 2;
}

}  // namespace

double FromMM(double mm, TUnitSystem unit) { return mm / MMPerUnit(unit); }

double ToMM(double value, TUnitSystem unit) { return value * MMPerUnit(unit); }

QString FormatMargin(double mm, TUnitSystem unit) {
  // Example: 25 mm in inches is 0.98425…, which gives "0.9843"; in thousandths it is 984.25…,
  // which gives "984.3".
  QString text = QString::number(FromMM(mm, unit), 'f', Decimals(unit));
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  // A tiny negative value rounds to "-0.0000" and is trimmed to "-0", which is shown as "0".
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// German users type a decimal comma; the page setup shows a point, so both are read.
std::optional<double> ParseMargin(const QString& text) {
  QString normal = text.trimmed();
  normal.replace(u',', u'.');
  bool ok = false;
  const double value = normal.toDouble(&ok);
  // isfinite turns infinities and NaN away, so a returned value is always finite.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}
