/*
 * Describes the two plots of a stirrup design as plain structs instead of drawing them. The shear
 * diagram becomes two lines, the mid-span position and six notes; the regions plot becomes a list
 * of bands and a list of centred texts. Values not set here, such as the grid, the figure size,
 * the font size and the band edge, keep the defaults of their structs.
 */
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_plots.h"

#include "base/number_text.h"

namespace corvalen::ShearBeamStationPinnedSupport {

namespace {

// The braces stop before shrink, which keeps its default of 0.05.
ArrowAnnotation annotation(const char* name, double value, bool minus, QPointF point, QPointF text_at) {
  return {qformat("{} = {}{:.2f} kN", name, minus ? "-" : "", value), point, text_at};
}

}  // namespace

QString spacing_label(double ds, const QString& spacing) {
  return QStringLiteral("Φ") + shortest(ds) + QStringLiteral("@( ") + spacing + QStringLiteral(" )");
}

ShearDiagramPlot shear_diagram_plot(const PlotValues& v) {
  const QColor blue(0, 0, 255);
  const double mid = v.Ln / 2;
  ShearDiagramPlot p;
  p.left = {{{0, v.Vu}, {v.d, v.Vu_d}, {mid, v.Vu_middle}}, blue, false};
  // The left line turned about the point (mid, 0): (d, Vu_d) becomes (Ln - d, -Vu_d). With Ln = 6,
  // d = 0.5 and Vu_d = 100 that is (5.5, -100).
  p.right = {{{mid, -v.Vu_middle}, {v.Ln - v.d, -v.Vu_d}, {v.Ln, -v.Vu}}, blue, false};
  p.mid_span_x = mid;
  p.annotations = {
      annotation("Vu", v.Vu, false, {0, v.Vu}, {0.1, v.Vu + 5}),
      annotation("Vu_d", v.Vu_d, false, {v.d, v.Vu_d}, {v.d + 0.1, v.Vu_d + 5}),
      annotation("Vu_middle", v.Vu_middle, false, {mid, v.Vu_middle}, {mid + 0.1, v.Vu_middle + 5}),
      annotation("Vu_middle", v.Vu_middle, true, {mid, -v.Vu_middle}, {mid + 0.1, -v.Vu_middle - 5}),
      annotation("Vu_d", v.Vu_d, true, {v.Ln - v.d, -v.Vu_d}, {v.Ln - v.d + 0.1, -v.Vu_d - 5}),
      annotation("Vu", v.Vu, true, {v.Ln, -v.Vu}, {v.Ln - 0.1, -v.Vu - 5}),
  };
  p.x_label = QStringLiteral("Length (m)");
  p.y_label = QStringLiteral("Shear Force (kN)");
  p.title = QStringLiteral("Shear Diagram");
  return p;
}

StirrupRegionsPlot stirrup_regions_plot(const PlotValues& v) {
  StirrupRegionsPlot p;
  p.x_max = v.Ln;
  // Has to be the first band, so that drawing in list order puts the regions on top of it.
  p.bands.push_back({0.0, v.Ln, 0.4, 0.2, QStringLiteral("lightgray"), QColor(211, 211, 211)});
  if (!v.regions) return p;
  const PlotValues::Regions& r = *v.regions;
  const QString s_label = spacing_label(r.ds, r.S.label_text());
  const QString s_prime_label = spacing_label(r.ds, whole(r.S_prime));
  // Adds a band and its two texts together, or nothing. The colour comes both as a name and as
  // RGB, so a change to one needs the same change to the other.
  auto region = [&](double x, double length, const char* face_name, QColor face, const QString& label,
                    const char* name) {
    // An empty region has nothing to draw or label; the lengths are never negative.
    if (!(length > 0.0)) return;
    p.bands.push_back({x, length, 0.4, 0.2, QString::fromUtf8(face_name), face});
    p.texts.push_back({label, x + length / 2, 0.7});
    p.texts.push_back({QString::fromUtf8(name), x + length / 2, 0.2});
  };
  const QColor gray(128, 128, 128), darkgray(169, 169, 169);
  // With Ln = 8, d = 0.6, X1 = 1.4 and X2 = 2 the bands start at 0.6, 2.0, 4.0 and 6.0; the two X2
  // bands meet at mid-span.
  region(v.d, r.X1, "gray", gray, s_label, "X1");
  region(v.d + r.X1, r.X2, "darkgray", darkgray, s_prime_label, "X2");
  region(v.Ln - v.d - r.X1 - r.X2, r.X2, "darkgray", darkgray, s_prime_label, "X2");
  region(v.Ln - v.d - r.X1, r.X1, "gray", gray, s_label, "X1");
  const QString no_reinforcement = QStringLiteral("No Reinforcement (up to d)");
  // The end lengths d have no band of their own, only texts at their middles, over the full-length
  // band: for Ln = 8 and d = 0.6 at x = 0.3 and 7.7.
  p.texts.push_back({no_reinforcement, v.d / 2, 0.3});
  p.texts.push_back({no_reinforcement, v.Ln - v.d / 2, 0.3});
  p.texts.push_back({QStringLiteral("d"), v.d / 2, 0.1});
  p.texts.push_back({QStringLiteral("d"), v.Ln - v.d / 2, 0.1});
  return p;
}

}  // namespace corvalen::ShearBeamStationPinnedSupport
