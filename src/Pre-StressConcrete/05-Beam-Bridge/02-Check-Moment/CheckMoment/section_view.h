#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment.h"
#include "base/outcome.h"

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

struct PaintedText {
  QPoint at;  // left end of the baseline
  QString text;
  QColor color;
  bool dimension = false;  // dimension texts are Arial 10 bold, the others the view's default font
};

struct SectionPicture {
  double scale = 1.0;  // pixels per mm
  QPoint origin;       // top-left corner of the section
  std::vector<QPoint> outline;  // closed: a rectangle, or the eight corners of a T
  QColor outline_edge = Qt::black;
  double outline_width = 3.0;
  QColor outline_fill = QColor(240, 240, 240);
  std::vector<PaintedCircle> circles;  // tension bars, compression bars, then the strand disc
  std::vector<PaintedText> texts;
};

// The picture in a view of width × height pixels, the section centred with a 60-pixel margin.
// Bars that fall on one pixel column, or outside the view, are not repeated: a count the view
// cannot tell apart draws as the bars it can show.
SectionPicture layout_section_view(const SectionView& view, int width, int height);

}  // namespace corvalen::CheckMoment
