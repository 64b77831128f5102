/*
 * Compares each capital's thickness with the slab's and its reach with the spans beside its
 * intersection, and words what falls short in Persian. The line builder only reads its arguments,
 * and the warning function calls it and joins the result into one box. A capital can give a
 * thickness line, followed by either one off-grid line or up to four extent lines.
 */
#include "modeller/capital_rules.h"

#include "base/number_text.h"

namespace corvalen::modeller {

namespace {

struct ExtentRule {
  const char* side;   // as shown: "Left", "Right", "Bottom", "Top"
  const char* span;   // the span it is compared with: "چپ", "راست", "پایین", "بالا"
};

QString extent_line(const QString& label, const ExtentRule& rule, double extent, double span) {
  // The limit is cut to two decimals only for display: a 5 m span shows 0.83 while the caller
  // compared with 0.8333.
  return qformat("کتیبه {}: آفست {} ({}m) کمتر از L/6 ({}m) دهانه {} است.", label, rule.side, shortest(extent),
                 fixed(span / 6, 2), rule.span);
}

}  // namespace

QStringList capital_rule_lines(const Grid& grid, const std::vector<CapitalRecord>& capitals) {
  QStringList lines;
  const double hf = grid.thickness;
  const int nx = static_cast<int>(grid.spans_x.size());
  const int ny = static_cast<int>(grid.spans_y.size());
  for (const CapitalRecord& c : capitals) {
    if (c.h < hf / 4)
      lines << qformat("کتیبه {}: ضخامت ({}m) کمتر از hf/4 ({}m) است.", c.label, shortest(c.h), fixed(hf / 4, 2));
    // The match is exact, so a capital slightly off a line skips the span checks; its thickness
    // has been checked by then.
    const int i = grid.x.line_at(c.x);
    const int j = grid.y.line_at(c.y);
    if (i < 0 || j < 0) {
      lines << qformat("کتیبه {} ({}, {}): روی تقاطع گرید قرار ندارد. بررسی L/6 انجام نشد.", c.label,
                       shortest(c.x), shortest(c.y));
      continue;
    }
    const auto& lx = grid.spans_x;
    const auto& ly = grid.spans_y;
    // The extent toward a side is compared with the span on that side of the capital's line.
    if (i > 0 && c.left < lx[i - 1] / 6) lines << extent_line(c.label, {"Left", "چپ"}, c.left, lx[i - 1]);
    if (i < nx && c.right < lx[i] / 6) lines << extent_line(c.label, {"Right", "راست"}, c.right, lx[i]);
    if (j > 0 && c.bottom < ly[j - 1] / 6) lines << extent_line(c.label, {"Bottom", "پایین"}, c.bottom, ly[j - 1]);
    if (j < ny && c.top < ly[j] / 6) lines << extent_line(c.label, {"Top", "بالا"}, c.top, ly[j]);
  }
  return lines;
}

std::optional<WarningBox> capital_rules_warning(const Grid& grid, const std::vector<CapitalRecord>& capitals) {
  const QStringList lines = capital_rule_lines(grid, capitals);
  if (lines.isEmpty()) return std::nullopt;
  const QString heading = QStringLiteral("⚠️ هشدار - عدم رعایت ضوابط کتیبه (بند 9-10-6-6 مبحث 9 مقررات ملی):");
  return WarningBox{QStringLiteral("بررسی ضوابط کتیبه"), heading + QStringLiteral("\n\n") + lines.join('\n')};
}

}  // namespace corvalen::modeller
