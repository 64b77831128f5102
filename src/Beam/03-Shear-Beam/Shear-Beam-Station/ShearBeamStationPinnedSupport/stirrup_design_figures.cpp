#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_figures.h"

namespace corvalen::ShearBeamStationPinnedSupport {

namespace {

void add_line(plot::Axes& axes, const DiagramLine& line) {
  std::vector<double> x, y;
  for (const QPointF& p : line.points) {
    x.push_back(p.x());
    y.push_back(p.y());
  }
  plot::Stroke stroke;
  stroke.color = line.color;
  stroke.style = line.dashed ? plot::LineStyle::dashed : plot::LineStyle::solid;
  axes.plot(std::move(x), std::move(y), stroke);
}

}  // namespace

plot::Figure shear_diagram_figure(const ShearDiagramPlot& p) {
  plot::Figure figure;
  plot::Axes& axes = figure.add_axes();
  add_line(axes, p.left);
  add_line(axes, p.right);
  plot::Stroke mid;
  mid.color = p.left.color;
  mid.style = plot::LineStyle::dashed;
  axes.axvline(p.mid_span_x, mid);
  for (const ArrowAnnotation& a : p.annotations) {
    plot::Annotation& item = axes.annotate(a.text, a.point, a.text_at);
    item.arrow.color = Qt::black;
    item.arrow.filled_head = true;
    item.arrow.shrink = a.shrink;
  }
  axes.x.label = p.x_label;
  axes.y.label = p.y_label;
  axes.set_title(p.title);
  axes.grid.shown = p.grid;
  return figure;
}

plot::Figure stirrup_regions_figure(const StirrupRegionsPlot& p) {
  plot::Figure figure(p.width_in, p.height_in);
  plot::Axes& axes = figure.add_axes();
  axes.set_xlim(0.0, p.x_max);
  axes.set_ylim(0.0, 1.0);
  axes.axis_hidden = true;
  for (const RegionBand& b : p.bands) {
    plot::PatchStyle style;
    style.fill = b.face;
    style.edge = b.edge;
    axes.rectangle(b.x, b.y, b.length, b.height, style);
  }
  for (const CentredText& t : p.texts) {
    plot::TextStyle style;
    style.size = t.font_size;
    style.halign = plot::HAlign::center;
    axes.text(QPointF(t.x, t.y), t.text, style);
  }
  return figure;
}

}  // namespace corvalen::ShearBeamStationPinnedSupport
