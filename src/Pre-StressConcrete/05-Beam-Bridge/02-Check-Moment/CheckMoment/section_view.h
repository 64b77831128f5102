#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment.h"
#include "base/outcome.h"
#include "plot/painting_labels.h"

class QPainter;

// The section drawing of the flexure check, as data: the outline, the bars, the strand group and
// the dimension texts in the pixels of a view of a given size. It draws the inputs as they stand
// when the view opens, not the last calculation.
namespace corvalen::CheckMoment {

// What the view is handed: the shape, the typed sizes (bw and hf whatever the shape) and the
// reinforcement.
struct SectionViewInputs {
  SectionShape shape = SectionShape::rectangular;
  double b = 0, H = 0, bw = 0, hf = 0;
  double n_Strand = 0, Asp_i = 0, dp = 0;
  double nb = 0, ds = 0, db = 0;
  double nb_prime = 0, db_prime = 0, ds_prime = 0;
};

SectionViewInputs section_view_inputs(const Inputs& in);

// The values the view draws from: bw taken as b and hf as H when not positive, the counts
// truncated to whole numbers, the strand group drawn as one disc of diameter 2 √(Asp_i / π)
// (12.7 mm when Asp_i is not positive).
struct SectionView {
  SectionShape shape = SectionShape::rectangular;
  double b = 0, H = 0, bw = 0, hf = 0;
  int n_strand = 0, nb = 0, nb_prime = 0;
  double strand_d = 0, dp = 0, ds = 0, db = 0, db_prime = 0, ds_prime = 0;
};

// Fails (the window warns with `error_invalid_input`) when a count is not finite or lies outside
// the range of whole numbers.
Outcome<SectionView> make_section_view(const SectionViewInputs& in);

struct PaintedCircle {
  QRect box;  // the circle's bounding square in whole pixels
  QColor edge;
  double edge_width = 1.0;
  QColor fill;
};

// A text of the picture: the bar and strand texts beside the section (the view's own font) and the
// dimension texts (Arial 10 bold).
struct PaintedText {
  plot::PlacedLabel label;
  QColor color;
  bool dimension = false;
};

struct SectionPicture {
  double scale = 1.0;  // pixels per mm
  QPoint origin;       // top-left corner of the section
  std::vector<QPoint> outline;  // closed: a rectangle, or the eight corners of a T
  QColor outline_edge = Qt::black;
  double outline_width = 3.0;
  QColor outline_fill = QColor(240, 240, 240);
  std::vector<PaintedCircle> circles;  // tension bars, compression bars, then the strand disc
  std::vector<plot::Dimension> dimensions;  // b over the section, H (and hf) left of it, bw under a T; black
  std::vector<PaintedText> texts;
};

// How the picture's texts measure: the dimension texts and the bar and strand texts.
struct SectionTextMeasures {
  plot::TextMeasure dimension;
  plot::TextMeasure note;
};

// The picture in a view of width × height pixels, the section centred with a margin of at least 60
// pixels, widened where the labels beside the section or the dimensions need more, so that every
// text lies inside the view and off the section. Bars that fall on one pixel column, or outside
// the view, are not repeated: a count the view cannot tell apart draws as the bars it can show.
SectionPicture layout_section_view(const SectionView& view, int width, int height, const SectionTextMeasures& measures);

// The dimension texts' font, Arial 10 bold.
QFont section_dimension_font();
// Paints the picture on a white view; the bar and strand texts take the painter's font.
void paint_section_view(QPainter& p, QSize size, const SectionView& view);

}  // namespace corvalen::CheckMoment
