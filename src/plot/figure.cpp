/*
 * Fills a figure's axes with drawing items and derives what a drawing of them needs: legend
 * labels, pixel sizes, text markup, equal-aspect ranges and tick powers. The builders append to
 * one list, `items`, and the legend remembers how much of that list it covers. Math text goes
 * through two mutually recursive parsers that share one cursor, passed by reference and moved
 * forward as characters are consumed. The window title reuses that conversion and then strips the
 * tags again.
 */
#include "plot/figure.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace corvalen::plot {

// The returned reference points into `items`, so it holds only until the next item is appended,
// when the vector may move its storage. The same goes for the other builders that return an item.
Line& Axes::plot(std::vector<double> xs, std::vector<double> ys, Stroke stroke, QString label) {
  Line line;
  line.x = std::move(xs);
  line.y = std::move(ys);
  line.stroke = stroke;
  line.label = std::move(label);
  return std::get<Line>(items.emplace_back(std::move(line)));
}

ReferenceLine& Axes::axhline(double y_value, Stroke stroke, QString label) {
  ReferenceLine ref{ReferenceLine::Orientation::horizontal, y_value, stroke, std::move(label)};
  return std::get<ReferenceLine>(items.emplace_back(std::move(ref)));
}

ReferenceLine& Axes::axvline(double x_value, Stroke stroke, QString label) {
  ReferenceLine ref{ReferenceLine::Orientation::vertical, x_value, stroke, std::move(label)};
  return std::get<ReferenceLine>(items.emplace_back(std::move(ref)));
}

// `where` stays empty here; a caller who wants only some runs filled sets it through the returned
// reference.
Band& Axes::fill_between(std::vector<double> xs, std::vector<double> y1, std::vector<double> y2,
                         QColor fill, double alpha, QString label) {
  Band band;
  band.x = std::move(xs);
  band.y1 = std::move(y1);
  band.y2 = std::move(y2);
  band.fill = fill;
  band.alpha = alpha;
  band.label = std::move(label);
  return std::get<Band>(items.emplace_back(std::move(band)));
}

// The last empty initialiser is the label, so the patch has no legend entry until the caller gives
// it one.
Rectangle& Axes::rectangle(double x0, double y0, double width, double height, PatchStyle style) {
  return std::get<Rectangle>(items.emplace_back(Rectangle{x0, y0, width, height, style, {}}));
}

Circle& Axes::circle(double cx, double cy, double radius, PatchStyle style) {
  return std::get<Circle>(items.emplace_back(Circle{cx, cy, radius, style, {}}));
}

Polygon& Axes::polygon(std::vector<QPointF> points, PatchStyle style) {
  return std::get<Polygon>(items.emplace_back(Polygon{std::move(points), style, {}}));
}

Text& Axes::text(QPointF at, QString content, TextStyle style, Coords coords) {
  return std::get<Text>(items.emplace_back(Text{std::move(content), at, coords, style, {}}));
}

Annotation& Axes::annotate(QString content, QPointF point, QPointF text_at, TextStyle style) {
  Annotation a;
  a.text = std::move(content);
  a.point = point;
  a.text_at = text_at;
  a.style = style;
  return std::get<Annotation>(items.emplace_back(std::move(a)));
}

DimensionArrow& Axes::dimension(QPointF from, QPointF to, QString content, TextStyle style) {
  DimensionArrow d;
  d.from = from;
  d.to = to;
  d.text = std::move(content);
  d.text_style = style;
  return std::get<DimensionArrow>(items.emplace_back(std::move(d)));
}

// Only size and weight change; the format, colour and alignment already in title_style stay.
void Axes::set_title(QString content, double size, bool bold) {
  title = std::move(content);
  title_style.size = size;
  title_style.bold = bold;
}

void Axes::set_xlim(double lo, double hi) {
  x.min = lo;
  x.max = hi;
}

void Axes::set_ylim(double lo, double hi) {
  y.min = lo;
  y.max = hi;
}

void Axes::show_legend(LegendPlace place) {
  legend.shown = true;
  legend.place = place;
  // Freezes the count: with three items now and a fourth added later, covers stays 3 and the
  // fourth is left out until another call.
  legend.covers = items.size();
}

namespace {
QString label_of(const Item& item) {
  return std::visit(
      [](const auto& it) -> QString {
        using T = std::decay_t<decltype(it)>;
        // These types have no label field, so the choice must be made at compile time. A new item
        // type without one has to join this list, or the other branch will not compile.
        if constexpr (std::is_same_v<T, Text> || std::is_same_v<T, Annotation> ||
                      std::is_same_v<T, DimensionArrow>)
          return {};
        else
          return it.label;
      },
      item);
}
}  // namespace

std::vector<QString> Axes::legend_labels() const {
  std::vector<QString> labels;
  if (!legend.shown) return labels;
  // `items` is public and may have shrunk since the legend was shown, so the count is bounded to
  // keep the index in range.
  const std::size_t n = std::min(legend.covers, items.size());
  for (std::size_t i = 0; i < n; ++i) {
    QString label = label_of(items[i]);
    // A leading underscore keeps an item out of the legend, as an empty label does.
    if (!label.isEmpty() && !label.startsWith('_')) labels.push_back(label);
  }
  return labels;
}

Axes& Figure::add_axes() { return axes.emplace_back(); }

Axes& Figure::subplots(int count) {
  // A count of 0 gives one axes and 5 gives three, so front() has an element to return. References
  // to earlier axes are dead after this.
  axes.assign(static_cast<std::size_t>(std::clamp(count, 1, 3)), Axes{});
  return axes.front();
}

// Rounded to nearest, because a product of inches and dpi can land just below a whole number and a
// plain cast would then lose a pixel.
int Figure::pixel_width() const { return static_cast<int>(std::lround(width_inches * dpi)); }
int Figure::pixel_height() const { return static_cast<int>(std::lround(height_inches * dpi)); }

// An unknown name gives an invalid colour, which a PatchStyle takes as no fill or no edge.
QColor named_color(const QString& name) {
  // Qt knows the SVG/CSS colour names and #rgb forms.
  return QColor(name);
}

namespace {

// Values go to the output unescaped, so an entry holding an angle bracket or ampersand would have
// to be spelled as an entity.
const QHash<QString, QString>& symbols() {
  static const QHash<QString, QString> table{
      {"alpha", "α"},   {"beta", "β"},    {"gamma", "γ"},  {"delta", "δ"},   {"epsilon", "ε"},
      {"varepsilon", "ε"}, {"zeta", "ζ"}, {"eta", "η"},    {"theta", "θ"},   {"lambda", "λ"},
      {"mu", "μ"},      {"nu", "ν"},      {"xi", "ξ"},     {"pi", "π"},      {"rho", "ρ"},
      {"sigma", "σ"},   {"tau", "τ"},     {"phi", "φ"},    {"varphi", "φ"},  {"chi", "χ"},
      {"psi", "ψ"},     {"omega", "ω"},   {"Gamma", "Γ"},  {"Delta", "Δ"},   {"Theta", "Θ"},
      {"Lambda", "Λ"},  {"Sigma", "Σ"},   {"Phi", "Φ"},    {"Psi", "Ψ"},     {"Omega", "Ω"},
      {"Pi", "Π"},      {"times", "×"},   {"cdot", "·"},   {"leq", "≤"},     {"geq", "≥"},
      {"le", "≤"},      {"ge", "≥"},      {"pm", "±"},     {"infty", "∞"},   {"prime", "′"},
      {",", " "},       {" ", " "},       {"%", "%"},      {"_", "_"},       {"$", "$"}};
  return table;
}

// One math span (between $...$) to rich text.
QString math_span(const QString& s, int& i, bool stop_at_brace);

// Leaves i just past what it consumed. For {ti} it skips the brace, lets math_span read ti, then
// skips the closing brace; an unclosed group runs to the end of the text.
QString math_group(const QString& s, int& i) {
  // A {...} group or a single character (or \command) after _ or ^.
  if (i < s.size() && s[i] == '{') {
    ++i;
    QString inner = math_span(s, i, true);
    if (i < s.size() && s[i] == '}') ++i;
    return inner;
  }
  if (i < s.size() && s[i] == '\\') {
    int start = ++i;
    while (i < s.size() && s[i].isLetter()) ++i;
    // No letter followed the backslash, so the command is the single character after it, as in \%.
    if (i == start && i < s.size()) ++i;
    const QString name = s.mid(start, i - start);
    return symbols().value(name, name.toHtmlEscaped());
  }
  if (i < s.size()) return QString(s[i++]).toHtmlEscaped();
  return {};
}

// Stops on its terminator without consuming it, leaving that to the caller. Each pass moves i
// forward, which is what ends the loop.
QString math_span(const QString& s, int& i, bool stop_at_brace) {
  QString out;
  while (i < s.size()) {
    const QChar c = s[i];
    if (stop_at_brace && c == '}') break;
    // Inside braces a dollar is an ordinary character; only the outer level ends on it.
    if (c == '$' && !stop_at_brace) break;
    if (c == '_' || c == '^') {
      ++i;
      const QString tag = c == '_' ? "sub" : "sup";
      out += "<" + tag + ">" + math_group(s, i) + "</" + tag + ">";
    } else if (c == '\\') {
      int start = ++i;
      while (i < s.size() && s[i].isLetter()) ++i;
      if (i == start && i < s.size()) ++i;
      const QString name = s.mid(start, i - start);
      if (name == "mathrm" || name == "rm" || name == "mathit" || name == "text") {
        // Upright text: its group is written as it stands.
        if (i < s.size() && s[i] == '{') out += math_group(s, i);
      } else {
        out += symbols().value(name, name.toHtmlEscaped());
      }
    } else if (c == '{') {
      out += math_group(s, i);
    } else {
      out += QString(c).toHtmlEscaped();
      ++i;
    }
  }
  return out;
}

}  // namespace

QString math_to_rich_text(const QString& math) {
  QString out;
  int i = 0;
  while (i < math.size()) {
    const int open = math.indexOf('$', i);
    if (open < 0) {
      out += math.mid(i).toHtmlEscaped();
      break;
    }
    out += math.mid(i, open - i).toHtmlEscaped();
    i = open + 1;
    // For "f $x^2$" the plain part is "f ", the span starts at index 3 and stops on the dollar at
    // 6, and i moves on to 7. Without a closing dollar the rest of the text is read as math.
    out += math_span(math, i, false);
    if (i < math.size() && math[i] == '$') ++i;
  }
  return out;
}

QString rich_text(const QString& text, TextFormat format) {
  // Returned before the mark is added, since a lone mark would make the text non-empty.
  if (text.isEmpty()) return text;
  static const QString left_to_right_mark(QChar(0x200E));
  switch (format) {
    case TextFormat::plain:
      return left_to_right_mark + text.toHtmlEscaped();
    case TextFormat::rich:
      return left_to_right_mark + text;
    case TextFormat::math:
      return left_to_right_mark + math_to_rich_text(text);
  }
  return text;
}

namespace {

// The characters of a rich text: tags dropped, the entities the renderer's texts use read back.
QString characters_of(const QString& rich) {
  QString out;
  bool in_tag = false;
  for (const QChar c : rich) {
    if (c == '<') in_tag = true;
    else if (c == '>') in_tag = false;
    else if (!in_tag) out += c;
  }
  // The ampersand is read back last: done first, "&amp;lt;" would become "&lt;" and then a
  // bracket, though the text meant the four characters.
  return out.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"")
      .replace("&#39;", "'").replace("&nbsp;", " ").replace("&amp;", "&");
}

}  // namespace

QString figure_title(const Figure& figure) {
  for (const Axes& a : figure.axes) {
    if (a.title.isEmpty()) continue;
    switch (a.title_style.format) {
      case TextFormat::plain: return a.title;
      case TextFormat::rich: return characters_of(a.title);
      case TextFormat::math: return characters_of(math_to_rich_text(a.title));
    }
  }
  return {};
}

// With shrink 0.05, a segment from (0,0) to (100,0) becomes (5,0) to (95,0); at 0.5 both ends meet
// in the middle.
std::pair<QPointF, QPointF> shortened_segment(QPointF from, QPointF to, double shrink) {
  const QPointF delta = to - from;
  return {from + delta * shrink, to - delta * shrink};
}

Ranges equal_aspect_ranges(Ranges wanted, double width_px, double height_px) {
  if (width_px <= 0 || height_px <= 0) return wanted;
  const double dx = wanted.x_max - wanted.x_min;
  const double dy = wanted.y_max - wanted.y_min;
  // Written as a negated comparison so that NaN spans are turned away along with empty and
  // reversed ones.
  if (!(dx > 0) || !(dy > 0)) return wanted;
  // The coarser scale wins, so neither range is cut. For 0..10 on both axes in a 200 x 100 box the
  // scales are 0.05 and 0.1; taking 0.1 gives x -5..15 and leaves y at 0..10.
  const double units_per_px = std::max(dx / width_px, dy / height_px);
  const double half_x = units_per_px * width_px / 2;
  const double half_y = units_per_px * height_px / 2;
  const double cx = (wanted.x_min + wanted.x_max) / 2;
  const double cy = (wanted.y_min + wanted.y_max) / 2;
  return {cx - half_x, cx + half_x, cy - half_y, cy + half_y};
}

int common_power(double min, double max, int power_low, int power_high) {
  const double biggest = std::max(std::fabs(min), std::fabs(max));
  // Zero and infinity have no finite logarithm to turn into an integer order.
  if (!(biggest > 0) || !std::isfinite(biggest)) return 0;
  const int order = static_cast<int>(std::floor(std::log10(biggest)));
  // The bounds themselves count as outside: with -5 and 6, 2500000 has order 6 and returns 6,
  // while 12345 has order 4 and returns 0.
  if (order <= power_low || order >= power_high) return order;
  return 0;
}

}  // namespace corvalen::plot
