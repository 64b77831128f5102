#pragma once

// A figure described as data: axes and the primitives drawn on them, in the order they were added.
// Calculators build a Figure and hand it to a canvas (plot/figure_canvas_gui.h); tests read the
// Figure itself, so a drawing is checked without comparing pixels. Nothing here touches widgets.

#include <QColor>
#include <QPointF>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace corvalen::plot {

enum class LineStyle { solid, dashed, dotted, dash_dot, none };
enum class Marker { none, circle, square, triangle, cross };
// Where a position is measured: in the axes' data units, or as a fraction 0..1 of the axes box.
enum class Coords { data, axes };
enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };
// Plain text; Qt rich text (<sub>, <sup>, <b>, entities); or math: `$...$` spans in a small TeX
// subset (x_{ti}, x^{2}, \sigma, \phi, \Phi, \rho ...) turned into rich text when drawn.
enum class TextFormat { plain, rich, math };
enum class LegendPlace { best, upper_right, upper_left, lower_left, lower_right, right,
                         center_left, center_right, lower_center, upper_center, center };
enum class Scale { linear, log };
// How equal aspect is kept: the limits stay and the axes box shrinks to fit them (box), or the
// box stays and the shorter range is widened about its centre (limits).
enum class AspectFit { box, limits };

// How a line or an outline is drawn. Widths are in points (1/72 inch), as the figure's dpi scales them.
struct Stroke {
  QColor color = QColor(31, 119, 180);
  double width = 1.5;
  LineStyle style = LineStyle::solid;
  double alpha = 1.0;
};

struct TextStyle {
  double size = 10.0;  // points
  bool bold = false;
  QColor color = Qt::black;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::bottom;
  double rotation = 0.0;  // degrees, counter-clockwise
  TextFormat format = TextFormat::plain;
};

// A polyline through (x[i], y[i]); `label` (when not empty) is its legend entry.
struct Line {
  std::vector<double> x;
  std::vector<double> y;
  Stroke stroke;
  Marker marker = Marker::none;
  double marker_size = 6.0;   // points
  QColor marker_color;        // invalid: the stroke's colour
  QString label;
  TextFormat label_format = TextFormat::plain;
};

// A horizontal (y = value) or vertical (x = value) line across the whole axes.
struct ReferenceLine {
  enum class Orientation { horizontal, vertical };
  Orientation orientation = Orientation::horizontal;
  double value = 0.0;
  Stroke stroke;
  QString label;
  TextFormat label_format = TextFormat::plain;
};

// The area between y1 and y2 over x; where `where` is given, only the runs where it holds are filled.
struct Band {
  std::vector<double> x;
  std::vector<double> y1;
  std::vector<double> y2;
  std::vector<bool> where;
  QColor fill = QColor(31, 119, 180);
  double alpha = 1.0;
  QString label;
  TextFormat label_format = TextFormat::plain;
};

// Fill and edge of a patch; an invalid fill colour leaves it unfilled, an invalid edge leaves it unedged.
struct PatchStyle {
  QColor fill;
  QColor edge = Qt::black;
  double edge_width = 1.0;
  LineStyle edge_style = LineStyle::solid;
  double alpha = 1.0;
};

// Rectangles, circles and polygons in data units. A negative width or height draws backwards.
struct Rectangle {
  double x = 0, y = 0, width = 0, height = 0;
  PatchStyle style;
  QString label;
};
struct Circle {
  double cx = 0, cy = 0, radius = 0;
  PatchStyle style;
  QString label;
};
struct Polygon {
  std::vector<QPointF> points;  // closed implicitly
  PatchStyle style;
  QString label;
};

// A text at a position; `offset` moves it by points (x right, y up) after placing.
struct Text {
  QString text;
  QPointF at;
  Coords coords = Coords::data;
  TextStyle style;
  QPointF offset;
};

// A text joined to its point by an arrow from the text towards the point.
struct ArrowStyle {
  QColor color = Qt::black;
  double width = 1.0;        // points
  double head_length = 8.0;  // points
  bool filled_head = true;
  double shrink = 0.05;      // fraction of the arrow's length cut at each end
};
struct Annotation {
  QString text;
  QPointF point;     // data units
  QPointF text_at;   // data units
  TextStyle style;
  ArrowStyle arrow;
};

// A dimension line with heads at both ends and an optional text at its middle.
struct DimensionArrow {
  QPointF from;
  QPointF to;
  ArrowStyle arrow = ArrowStyle{Qt::black, 1.0, 8.0, true, 0.0};
  QString text;
  TextStyle text_style;
};

using Item = std::variant<Line, ReferenceLine, Band, Rectangle, Circle, Polygon, Text, Annotation,
                          DimensionArrow>;

struct Axis {
  QString label;
  TextStyle label_style = TextStyle{10.0, false, Qt::black, HAlign::center, VAlign::center, 0.0,
                                    TextFormat::plain};
  std::optional<double> min;  // unset: chosen from the data with a margin
  std::optional<double> max;
  Scale scale = Scale::linear;
  // Tick labels in scientific form: a common power of ten is taken out when the axis's
  // order of magnitude is at or below power_low, or at or above power_high.
  bool scientific = false;
  int power_low = -5;
  int power_high = 6;
};

struct Grid {
  bool shown = false;
  Stroke stroke = Stroke{QColor(176, 176, 176), 0.8, LineStyle::solid, 1.0};
};

struct Legend {
  bool shown = false;
  LegendPlace place = LegendPlace::best;
  // Labelled items among the first `covers` items are listed: a legend drawn before later items
  // were added does not list them until it is shown again.
  std::size_t covers = 0;
  double font_size = 10.0;
};

struct Axes {
  QString title;
  TextStyle title_style = TextStyle{12.0, false, Qt::black, HAlign::center, VAlign::bottom, 0.0,
                                    TextFormat::plain};
  double title_pad = 6.0;  // points between the title and the axes box
  Axis x;
  Axis y;
  bool equal_aspect = false;  // one data unit is as long across as up, kept through resizes
  AspectFit aspect_fit = AspectFit::box;
  bool axis_hidden = false;   // no frame, ticks, tick labels or axis labels
  Grid grid;
  Legend legend;
  QColor background = Qt::white;
  std::vector<Item> items;

  // Builders: each appends an item and returns it for further settings.
  Line& plot(std::vector<double> x, std::vector<double> y, Stroke stroke = {}, QString label = {});
  ReferenceLine& axhline(double y, Stroke stroke = {}, QString label = {});
  ReferenceLine& axvline(double x, Stroke stroke = {}, QString label = {});
  Band& fill_between(std::vector<double> x, std::vector<double> y1, std::vector<double> y2,
                     QColor fill, double alpha = 1.0, QString label = {});
  Rectangle& rectangle(double x, double y, double width, double height, PatchStyle style);
  Circle& circle(double cx, double cy, double radius, PatchStyle style);
  Polygon& polygon(std::vector<QPointF> points, PatchStyle style);
  Text& text(QPointF at, QString text, TextStyle style = {}, Coords coords = Coords::data);
  Annotation& annotate(QString text, QPointF point, QPointF text_at, TextStyle style = {});
  DimensionArrow& dimension(QPointF from, QPointF to, QString text = {}, TextStyle style = {});
  void set_title(QString text, double size = 12.0, bool bold = false);
  void set_xlim(double min, double max);
  void set_ylim(double min, double max);
  // Shows the legend listing every labelled item added so far.
  void show_legend(LegendPlace place = LegendPlace::best);

  // Items of one kind, in drawing order (for tests and for callers that adjust what they drew).
  template <class T>
  std::vector<const T*> all() const {
    std::vector<const T*> found;
    for (const Item& item : items)
      if (const T* p = std::get_if<T>(&item)) found.push_back(p);
    return found;
  }
  // The labels the legend lists, in order.
  std::vector<QString> legend_labels() const;
};

// Default size as the plotting facility has it: 6.4 x 4.8 inches at 100 dpi.
struct Figure {
  double width_inches = 6.4;
  double height_inches = 4.8;
  double dpi = 100.0;
  QColor background = Qt::white;
  bool tight_layout = false;
  double tight_pad = 1.08;  // in multiples of the font size, as the tight layout takes it
  bool share_x = false;     // stacked axes share one x range (set it for plots over one x)
  std::vector<Axes> axes;   // top to bottom, one to three

  Figure() = default;
  Figure(double width_in, double height_in, double dots_per_inch = 100.0)
      : width_inches(width_in), height_inches(height_in), dpi(dots_per_inch) {}

  Axes& add_axes();
  // Replaces the axes with `count` empty stacked axes and returns the first.
  Axes& subplots(int count);
  void clear() { axes.clear(); }
  int pixel_width() const;
  int pixel_height() const;
  // Pixels per point at this figure's dpi.
  double point_scale() const { return dpi / 72.0; }
};

// Colours by the names calculators use ("lightgray", "darkgray", "#10B981"): CSS names and hex.
QColor named_color(const QString& name);

// Math text to Qt rich text: "$\sigma_{ti}$ (Initial Tension)" -> "σ<sub>ti</sub> (Initial Tension)".
// Outside $...$ the text is kept (HTML-escaped); inside, _x / _{..} and ^x / ^{..} become sub- and
// superscripts and \name becomes its Greek letter or symbol.
QString math_to_rich_text(const QString& math);

// The text as it is handed to the renderer's rich text engine. It leads with a left-to-right mark
// (U+200E), so every plot text reads left to right as written whatever the layout direction around
// the figure: "-100" keeps its sign in front and a formula its order, while Persian words inside
// keep their own right-to-left order and their shaping. An empty text stays empty.
QString rich_text(const QString& text, TextFormat format);

// The title a window showing the figure takes: the first axes title, as plain characters (the
// marks of rich and math text taken out); empty when no axes has a title.
QString figure_title(const Figure& figure);

// The arrow of an annotation: from the text position to the point, cut by `shrink` of its length
// at both ends.
std::pair<QPointF, QPointF> shortened_segment(QPointF from, QPointF to, double shrink);

// The data ranges widened so that one unit spans as many pixels across as up in a box of
// width x height pixels; the ranges stay centred where they were.
struct Ranges {
  double x_min, x_max, y_min, y_max;
};
Ranges equal_aspect_ranges(Ranges wanted, double width_px, double height_px);

// Scientific tick labels: the power of ten taken out of ticks spanning [min, max], or 0 when
// the order of magnitude lies inside (power_low, power_high).
int common_power(double min, double max, int power_low, int power_high);

}  // namespace corvalen::plot
