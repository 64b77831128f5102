/*
 * Filters the rows of a finished shear analysis into one station list, from which three plot
 * builders then draw a stacked figure. The list borrows the analysis rows and keeps their order,
 * so index i means the same station in X and in each quantity read from it. The method stored with
 * the analysis picks the curves of the second and third plots. With no station left after the
 * filter, the figure ends early with a message and none of the builders run.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_charts.h"

namespace corvalen::ShearBeam {

namespace {

using plot::LineStyle;

QString text(Language language, const char* key) { return texts().text(language, QString::fromUtf8(key)); }

// The values of one quantity over the charted stations.
struct Charted {
  // Borrowed pointers into the analysis rows: the analysis must outlive this object, and its rows
  // must stay where they are meanwhile.
  std::vector<const StationRow*> rows;
  std::vector<double> X;

  // Gives one value per row in the order of X, so the result has the length of X and can be
  // plotted against it directly.
  std::vector<double> of(Key key) const {
    std::vector<double> values;
    values.reserve(rows.size());
    for (const StationRow* row : rows) values.push_back(row->value_or_zero(key));
    return values;
  }
};

// Returns the new line by reference so that a caller can style it further, as shear_plot does with
// its markers.
plot::Line& curve(plot::Axes& axes, const Charted& c, Key key, const char* color, double width, LineStyle style,
                  const char* label, double alpha = 1.0) {
  plot::Line& line = axes.plot(c.X, c.of(key), plot::Stroke{plot::named_color(color), width, style, alpha},
                               QString::fromUtf8(label));
  // The labels carry $...$ notation, which has to be set as math rather than shown as typed.
  line.label_format = plot::TextFormat::math;
  return line;
}

void finish(plot::Axes& axes, const QString& title, const char* y_label) {
  axes.set_title(title, 12.0, true);
  axes.y.label = QString::fromUtf8(y_label);
  axes.grid.shown = true;
  axes.grid.stroke.style = LineStyle::dotted;
  axes.grid.stroke.alpha = 0.7;
  axes.show_legend(plot::LegendPlace::best);
}

void shear_plot(plot::Axes& axes, const Charted& c, Language language) {
  plot::Line& vu = curve(axes, c, Key::Vu, "blue", 2.0, LineStyle::solid, "$V_u$ (Factored Shear)");
  vu.marker = plot::Marker::circle;
  vu.marker_size = 4.0;
  curve(axes, c, Key::PhiVc, "green", 2.0, LineStyle::dashed, "$\\phi V_c$ (Capacity)");
  const std::vector<double> Vu = c.of(Key::Vu), PhiVc = c.of(Key::PhiVc);
  std::vector<bool> needed(Vu.size());
  // The comparison is strict: Vu = 120 against 100 marks the station, while 100 against 100 leaves
  // it unmarked.
  for (std::size_t i = 0; i < Vu.size(); ++i) needed[i] = Vu[i] > PhiVc[i];
  plot::Band& band = axes.fill_between(c.X, Vu, PhiVc, plot::named_color("red"), 0.2, "Shear Reinf. Needed");
  // One flag per station limits the band to where the shear exceeds the capacity; without it the
  // gap would also be filled where the capacity is larger.
  band.where = std::move(needed);
  finish(axes, text(language, "chart_shear_title"), "Force (kN)");
}

void components_plot(plot::Axes& axes, const Charted& c, Method method, Language language) {
  if (method == Method::aci_318) {
    curve(axes, c, Key::Vc, "black", 2.5, LineStyle::solid, "$V_c = \\min(V_{ci}, V_{cw})$");
    curve(axes, c, Key::Vci, "orange", 1.5, LineStyle::dashed, "$V_{ci}$");
    curve(axes, c, Key::Vcw, "purple", 1.5, LineStyle::dash_dot, "$V_{cw}$");
    finish(axes, text(language, "chart_aci_title"), "Force (kN)");
  } else {
    curve(axes, c, Key::Vc, "black", 2.5, LineStyle::solid, "$V_c$");
    curve(axes, c, Key::Vp, "magenta", 1.5, LineStyle::dash_dot, "$V_p$");
    finish(axes, text(language, "chart_aashto_title"), "Force (kN)");
  }
}

void moment_plot(plot::Axes& axes, const Charted& c, Method method, Language language) {
  if (method == Method::aci_318) {
    curve(axes, c, Key::Mmax, "red", 2.0, LineStyle::solid, "$M_{max}$");
    curve(axes, c, Key::Mu, "blue", 1.5, LineStyle::dashed, "$M_u$");
    curve(axes, c, Key::Mcre, "green", 1.5, LineStyle::dash_dot, "$M_{cre}$");
    curve(axes, c, Key::Md, "grey", 1.5, LineStyle::dotted, "$M_d$", 0.8);
  } else {
    curve(axes, c, Key::Mu, "blue", 2.0, LineStyle::solid, "$M_u$");
  }
  // Only the bottom plot names the X axis, since the three are stacked over the same stations.
  axes.x.label = QStringLiteral("Distance from Support X (m)");
  finish(axes, text(language, "chart_moment_title"), "Moment (kN.m)");
}

}  // namespace

plot::Figure shear_charts(const ShearAnalysis& analysis, Language language) {
  plot::Figure figure(10.0, 15.0, 100.0);
  figure.tight_layout = true;
  Charted charted;
  for (const StationRow& row : analysis.rows) {
    // A skipped row enters neither vector, which keeps them aligned: five rows with the first
    // unchecked leave four entries in both.
    if (!row.checked) continue;
    charted.rows.push_back(&row);
    charted.X.push_back(row.value_or_zero(Key::X));
  }
  if (charted.rows.empty()) {
    plot::Axes& axes = figure.add_axes();
    plot::TextStyle style;
    style.size = 14.0;
    style.color = plot::named_color("red");
    style.halign = plot::HAlign::center;
    style.valign = plot::VAlign::center;
    // In axes coordinates (0.5, 0.5) is the middle of the plot, and the centred alignment puts the
    // middle of the text there.
    axes.text(QPointF(0.5, 0.5), text(language, "chart_no_data"), style, plot::Coords::axes);
    return figure;
  }
  // The builders index axes 0 to 2, so the three plots have to exist first.
  figure.subplots(3);
  shear_plot(figure.axes[0], charted, language);
  components_plot(figure.axes[1], charted, analysis.method, language);
  moment_plot(figure.axes[2], charted, analysis.method, language);
  return figure;
}

}  // namespace corvalen::ShearBeam
