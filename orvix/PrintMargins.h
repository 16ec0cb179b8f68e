// The margins of a printed page: kept in millimetres, shown and typed in a unit the user chooses.
#pragma once

#include <QString>
#include <optional>

/// The units the page setup shows margins in.
enum class TUnitSystem { MM, CM, Inches, ThousandthsOfInches };

/// `mm` millimetres expressed in `unit`.
double FromMM(double mm, TUnitSystem unit);
/// `value` in `unit` expressed in millimetres.
double ToMM(double value, TUnitSystem unit);
/// `mm` shown in `unit` with the digits that unit needs, without trailing zeros ("2.5", "25", "984.3").
QString FormatMargin(double mm, TUnitSystem unit);
/// The decimal number in `text` ("2.5", also "2,5"), or nothing when it is not one.
std::optional<double> ParseMargin(const QString& text);

/// The margins and options of the page layout, all distances in millimetres.
struct TPrintMargins {
  double Left = 25;
  double Right = 15;
  double Top = 25;
  double Bottom = 25;
  double Gutter = 0;              // binding margin, added beside the left margin (the right one on mirrored even pages)
  double Header = 15;             // from the paper's top edge to the header
  double Footer = 15;             // from the paper's bottom edge to the footer
  double HFInternalMargin = 0.5;  // between a header's or footer's frame and its text
  double LeftHFTextIndent = 2;
  double RightHFTextIndent = 2;
  bool MirrorMargins = false;
  TUnitSystem UnitSystem = TUnitSystem::MM;
};
