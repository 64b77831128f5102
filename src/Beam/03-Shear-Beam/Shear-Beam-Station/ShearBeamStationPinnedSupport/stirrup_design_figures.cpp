/*
 * Turns the kept plot values into two figures: the shear along the span and the stirrup regions
 * along the beam. Both measure x in metres from the left end and mirror the left half about
 * mid-span. The design values are taken as given; only drawing positions are worked out here. In
 * the regions figure the full-length bar goes in first and the regions are laid over it.
 */
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_figures.h"

#include "base/number_text.h"

namespace corvalen::ShearBeamStationPinnedSupport {

namespace {

const QColor kBlue(0, 0, 255);

// minus only puts a sign into the text; the caller has to give the mirrored point itself.
void annotate(plot::Axes& axes, const char* name, double value, bool minus, QPointF point, QPointF text_at) {
  plot::Annotation& item = axes.annotate(qformat("{} = {}{:.2f} kN", name, minus ? "-" : "", value), point, text_at);
  item.arrow.color = Qt::black;
  item.arrow.filled_head = true;
  item.arrow.shrink = 0.05;
}

}  // namespace

QString spacing_label(double ds, const QString& spacing) {
  return QStringLiteral("Φ") + shortest(ds) + QStringLiteral("@( ") + spacing + QStringLiteral(" )");
}

plot::Figure shear_diagram_figure(const PlotValues& v) {
  const double mid = v.Ln / 2;
  plot::Figure figure;
  plot::Axes& axes = figure.add_axes();
  plot::Stroke stroke;
  stroke.color = kBlue;
  // Two separate lines, because the shear jumps from +Vu_middle to -Vu_middle at mid-span and one
  // line would join the two values.
  axes.plot({0, v.d, mid}, {v.Vu, v.Vu_d, v.Vu_middle}, stroke);
  axes.plot({mid, v.Ln - v.d, v.Ln}, {-v.Vu_middle, -v.Vu_d, -v.Vu}, stroke);
  plot::Stroke dashed = stroke;
  dashed.style = plot::LineStyle::dashed;
  axes.axvline(mid, dashed);
  // Texts stand 0.1 m and 5 kN away from their points: Vu = 120 at x = 0 has its text at (0.1,
  // 125). On the negative side the 5 kN goes downwards.
  annotate(axes, "Vu", v.Vu, false, {0, v.Vu}, {0.1, v.Vu + 5});
  annotate(axes, "Vu_d", v.Vu_d, false, {v.d, v.Vu_d}, {v.d + 0.1, v.Vu_d + 5});
  annotate(axes, "Vu_middle", v.Vu_middle, false, {mid, v.Vu_middle}, {mid + 0.1, v.Vu_middle + 5});
  annotate(axes, "Vu_middle", v.Vu_middle, true, {mid, -v.Vu_middle}, {mid + 0.1, -v.Vu_middle - 5});
  annotate(axes, "Vu_d", v.Vu_d, true, {v.Ln - v.d, -v.Vu_d}, {v.Ln - v.d + 0.1, -v.Vu_d - 5});
  // Shifted left, unlike the others, since a shift to the right would start beyond the beam's end.
  annotate(axes, "Vu", v.Vu, true, {v.Ln, -v.Vu}, {v.Ln - 0.1, -v.Vu - 5});
  axes.x.label = QStringLiteral("Length (m)");
  axes.y.label = QStringLiteral("Shear Force (kN)");
  axes.set_title(QStringLiteral("Shear Diagram"));
  axes.grid.shown = true;
  return figure;
}

plot::Figure stirrup_regions_figure(const PlotValues& v) {
  plot::Figure figure(10.0, 2.0);
  plot::Axes& axes = figure.add_axes();
  axes.set_xlim(0.0, v.Ln);
  axes.set_ylim(0.0, 1.0);
  axes.axis_hidden = true;
  // Bands fill the height from 0.4 to 0.6, leaving room for the spacing labels above at 0.7 and
  // the names below at 0.2.
  auto band = [&axes](double x, double length, const char* face) {
    plot::PatchStyle style;
    style.fill = plot::named_color(face);
    style.edge = QColor(0, 0, 0);
    axes.rectangle(x, 0.4, length, 0.2, style);
  };
  auto centred = [&axes](const QString& text, double x, double y) {
    plot::TextStyle style;
    style.size = 10;
    style.halign = plot::HAlign::center;
    axes.text(QPointF(x, y), text, style);
  };
  band(0.0, v.Ln, "lightgray");
  // A design stopped before its regions shows the plain bar alone.
  if (!v.regions) return figure;
  const PlotValues::Regions& r = *v.regions;
  const QString s_label = spacing_label(r.ds, r.S.label_text());
  const QString s_prime_label = spacing_label(r.ds, whole(r.S_prime));
  auto region = [&](double x, double length, const char* face, const QString& label, const char* name) {
    // An empty region has nothing to draw or label; the lengths are never negative.
    if (!(length > 0.0)) return;
    band(x, length, face);
    centred(label, x + length / 2, 0.7);
    centred(QString::fromUtf8(name), x + length / 2, 0.2);
  };
  // The left pair runs from d to mid-span and the right pair mirrors it. With Ln = 6, d = 0.5, X1
  // = 1 and X2 = 1.5 the four bands start at 0.5, 1.5, 3.0 and 4.5, and the last ends at 5.5.
  region(v.d, r.X1, "gray", s_label, "X1");
  region(v.d + r.X1, r.X2, "darkgray", s_prime_label, "X2");
  region(v.Ln - v.d - r.X1 - r.X2, r.X2, "darkgray", s_prime_label, "X2");
  region(v.Ln - v.d - r.X1, r.X1, "gray", s_label, "X1");
  const QString no_reinforcement = QStringLiteral("No Reinforcement (up to d)");
  centred(no_reinforcement, v.d / 2, 0.3);
  centred(no_reinforcement, v.Ln - v.d / 2, 0.3);
  centred(QStringLiteral("d"), v.d / 2, 0.1);
  centred(QStringLiteral("d"), v.Ln - v.d / 2, 0.1);
  return figure;
}

}  // namespace corvalen::ShearBeamStationPinnedSupport
