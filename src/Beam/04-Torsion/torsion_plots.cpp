/*
 * Turns the plot record of a finished torsion design into three figures: shear along the span,
 * torsion along the span, and a strip showing which stirrup spacing applies where. Positions are
 * in metres from the left support, and the right half is drawn from the same magnitudes with the
 * sign reversed. The functions hold no state and do no design work, so their shapes depend
 * entirely on the record they are given. Small local helpers keep arrows, amounts and axis titles
 * alike in both diagrams.
 */
#include "Beam/04-Torsion/torsion_plots.h"

#include "base/number_text.h"

namespace corvalen::torsion_plots {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
// Label offsets are in the units of the axes, not in pixels, so their apparent size changes with
// the range plotted.
constexpr double kShearTextRise = 5.0;     // kN
constexpr double kTorsionTextRise = 0.5;   // kN·m
constexpr double kTextShift = 0.1;         // m

plot::ArrowStyle black_arrow() {
  plot::ArrowStyle arrow;
  arrow.color = Qt::black;
  arrow.shrink = 0.05;
  return arrow;
}

void annotate(plot::Axes& axes, const QString& text, QPointF point, QPointF text_at) {
  axes.annotate(text, point, text_at).arrow = black_arrow();
}

// Callers pass the magnitude; negative only writes a minus sign before it, to match points plotted
// below the axis.
QString amount(const char* name, double value, const char* unit, bool negative = false) {
  return qformat("{} = {}{} {}", name, negative ? "-" : "", fixed(value), unit);
}

void diagram_axes(plot::Axes& axes, const QString& y_label, const QString& title) {
  axes.x.label = QStringLiteral("Length (m)");
  axes.y.label = y_label;
  axes.set_title(title);
  axes.grid.shown = true;
}

}  // namespace

QString spacing_label(double ds, long long spacing) {
  return QString::fromUtf8("Φ") + shortest(ds) + QStringLiteral("@(") + whole(spacing) + QStringLiteral(")");
}

plot::Figure shear_diagram(const TorsionPlotData& p) {
  plot::Figure figure;
  plot::Axes& axes = figure.add_axes();
  const double half = p.Ln / 2.0;
  const plot::Stroke solid{kBlue, 1.5, plot::LineStyle::solid, 1.0};
  // The halves are separate lines because shear changes sign at mid-span. If Vu_middle is 15, the
  // left half ends at 15 and the right half starts at -15.
  axes.plot({0.0, p.d, half}, {p.Vmax_L, p.Vud_L, p.Vu_middle}, solid);
  axes.plot({half, p.Ln - p.d, p.Ln}, {-p.Vu_middle, -p.Vud_R, -p.Vmax_R}, solid);
  axes.axvline(half, plot::Stroke{kBlue, 1.5, plot::LineStyle::dashed, 1.0});
  const double up = kShearTextRise, dx = kTextShift;
  annotate(axes, amount("Vmax_L", p.Vmax_L, "kN"), {0.0, p.Vmax_L}, {dx, p.Vmax_L + up});
  annotate(axes, amount("Vud_L", p.Vud_L, "kN"), {p.d, p.Vud_L}, {p.d + dx, p.Vud_L + up});
  annotate(axes, amount("Vu_middle", p.Vu_middle, "kN"), {half, p.Vu_middle}, {half + dx, p.Vu_middle + up});
  annotate(axes, amount("Vu_middle", p.Vu_middle, "kN", true), {half, -p.Vu_middle},
           {half + dx, -p.Vu_middle - up});
  annotate(axes, amount("Vud_R", p.Vud_R, "kN", true), {p.Ln - p.d, -p.Vud_R},
           {p.Ln - p.d + dx, -p.Vud_R - up});
  // This label moves left instead of right, because its point already lies at the end of the beam.
  annotate(axes, amount("Vmax_R", p.Vmax_R, "kN", true), {p.Ln, -p.Vmax_R}, {p.Ln - dx, -p.Vmax_R - up});
  diagram_axes(axes, QStringLiteral("Shear Force (kN)"), QStringLiteral("Shear Diagram"));
  return figure;
}

plot::Figure torsion_diagram(const TorsionPlotData& p) {
  plot::Figure figure;
  plot::Axes& axes = figure.add_axes();
  const double half = p.Ln / 2.0;
  // Reach is the distance from the support at which torsion has fallen to Tu_final. By the formula
  // in torsion_reach this point lies on the straight line from Tu_d at d to zero at mid-span, so
  // the drawn line does not bend there.
  const double reach = p.d + p.X1;
  const double reach_right = p.Ln - p.d - p.X1;
  const plot::Stroke solid{kRed, 1.5, plot::LineStyle::solid, 1.0};
  axes.plot({0.0, p.d, reach, half}, {p.Tu_max, p.Tu_d, p.Tu_final, 0.0}, solid);
  axes.plot({half, reach_right, p.Ln - p.d, p.Ln}, {0.0, -p.Tu_final, -p.Tu_d, -p.Tu_max}, solid);
  axes.axvline(half, plot::Stroke{kRed, 1.5, plot::LineStyle::dashed, 1.0});
  const double up = kTorsionTextRise, dx = kTextShift;
  annotate(axes, amount("Tu_max", p.Tu_max, "kN.m"), {0.0, p.Tu_max}, {dx, p.Tu_max + up});
  annotate(axes, amount("Tu_d", p.Tu_d, "kN.m"), {p.d, p.Tu_d}, {p.d + dx, p.Tu_d + up});
  annotate(axes, amount("Tu_final", p.Tu_final, "kN.m"), {reach, p.Tu_final}, {reach + dx, p.Tu_final + up});
  annotate(axes, QStringLiteral("0"), {half, 0.0}, {half + dx, up});
  annotate(axes, amount("Tu_final", p.Tu_final, "kN.m", true), {reach_right, -p.Tu_final},
           {reach_right + dx, -p.Tu_final - up});
  annotate(axes, amount("Tu_d", p.Tu_d, "kN.m", true), {p.Ln - p.d, -p.Tu_d}, {p.Ln - p.d + dx, -p.Tu_d - up});
  annotate(axes, amount("Tu_max", p.Tu_max, "kN.m", true), {p.Ln, -p.Tu_max}, {p.Ln - dx, -p.Tu_max - up});
  diagram_axes(axes, QStringLiteral("Torsion Moment (kN.m)"), QStringLiteral("Torsion Diagram"));
  return figure;
}

// The strip fills heights 0.4 to 0.6 of a fixed 0 to 1 axis, leaving room for spacings above and
// lengths below. Bands meet end to end: with Ln = 6, d = 0.5 and X1 = 1, spacing S covers 0.5 to
// 1.5 and 4.5 to 5.5, and S2 covers 1.5 to 3 and 3 to 4.5.
plot::Figure reinforcement_areas(const TorsionPlotData& p) {
  plot::Figure figure(10.0, 2.0);
  plot::Axes& axes = figure.add_axes();
  axes.set_xlim(0.0, p.Ln);
  axes.set_ylim(0.0, 1.0);
  axes.axis_hidden = true;
  const double half = p.Ln / 2.0;
  const double rest = half - p.d - p.X1;
  plot::TextStyle centred;
  centred.size = 10.0;
  centred.halign = plot::HAlign::center;
  auto band = [&](double x, double width, const char* colour) {
    plot::PatchStyle style;
    style.fill = plot::named_color(QString::fromLatin1(colour));
    style.edge = Qt::black;
    axes.rectangle(x, 0.4, width, 0.2, style);
  };
  auto label = [&](double x, double y, const QString& text) { axes.text({x, y}, text, centred); };

  // The full-length background comes first, so the end pieces up to d keep its colour while the
  // later bands are laid over the rest.
  band(0.0, p.Ln, "lightgray");
  for (double x : {p.d / 2.0, p.Ln - p.d / 2.0}) {
    label(x, 0.3, QStringLiteral("No Reinforcement (up to d)"));
    label(x, 0.1, QStringLiteral("d"));
  }
  for (double x : {p.d, p.Ln - p.d - p.X1}) {
    band(x, p.X1, "gray");
    label(x + p.X1 / 2.0, 0.7, spacing_label(p.ds, p.S));
    label(x + p.X1 / 2.0, 0.2, QStringLiteral("X1"));
  }
  // Both bands have width rest. The right one starts at mid-span and ends at Ln - d - X1, exactly
  // where the right S band begins.
  for (double x : {p.d + p.X1, half}) {
    band(x, rest, "darkgray");
    label(x + rest / 2.0, 0.7, spacing_label(p.ds, p.S2));
    label(x + rest / 2.0, 0.2, QStringLiteral("(Ln/2 - d - X1)"));
  }
  return figure;
}

}  // namespace corvalen::torsion_plots
