/*
 * Paints a fixed table of strand data and reports the picture size it needs. Both public functions
 * work from the same margins, heights, widths and rows, so a row added to the array enlarges the
 * canvas and the drawing together. Painting moves down from title to header, rows, frame and note,
 * while a running x steps across the columns. The column order is repeated in the widths, the
 * headings and each row's cell list, and these must agree.
 */
#include <QFontMetricsF>

#include "guide_pictures/guide_pictures.h"
#include "plot/painting.h"

namespace corvalen::guide_pictures {

using namespace plot;

namespace {

// Values are held as text so that they print as typed: the zeros of 140.00 and a size such as 5/16
// would be lost in a plain number.
struct Strand {
  const char* grade;  // specified tensile strength fpu, MPa
  const char* diameter_mm;
  const char* diameter_in;
  const char* area_mm2;
  const char* breaking_kn;
  const char* mass_kg_per_km;
};

// Seven-wire strand of the two grades of ASTM A416: nominal diameter, nominal area, minimum
// breaking strength and nominal mass.
const Strand kStrands[] = {
    {"1725", "6.35", "1/4", "23.22", "40.0", "182"},     {"1725", "7.94", "5/16", "37.42", "64.5", "294"},
    {"1725", "9.53", "3/8", "51.61", "89.0", "405"},     {"1725", "11.11", "7/16", "69.68", "120.1", "548"},
    {"1725", "12.70", "1/2", "92.90", "160.1", "730"},   {"1725", "15.24", "0.6", "139.35", "240.2", "1094"},
    {"1860", "9.53", "3/8", "54.84", "102.3", "432"},    {"1860", "11.11", "7/16", "74.19", "137.9", "582"},
    {"1860", "12.70", "1/2", "98.71", "183.7", "775"},   {"1860", "15.24", "0.6", "140.00", "260.7", "1102"},
};

constexpr int kColumns = 6;
// A width left out would silently become 0 and collapse its column, since the array's size is
// fixed by kColumns.
constexpr double kWidths[kColumns] = {140, 120, 110, 200, 190, 120};
constexpr double kMargin = 20, kTitle = 46, kHeader = 58, kRow = 30, kNote = 40;
const char* const kHeads[kColumns][2] = {{"Grade fpu", "[MPa]"},        {"Diameter", "[mm]"},
                                         {"Diameter", "[in]"},          {"Area/Strand Fi_ni", "[mm²]"},
                                         {"Breaking strength", "[kN]"}, {"Mass", "[kg/km]"}};

double table_width() {
  double w = 0;
  for (double c : kWidths) w += c;
  return w;
}

}  // namespace

QSize strand_table_size() {
  const int rows = static_cast<int>(std::size(kStrands));
  // The columns add up to 880, so the width is 880 + 2 × 20 = 920; ten rows give a height of 20 +
  // 46 + 58 + 300 + 40 = 464. The note's strip closes the picture, so no bottom margin is added.
  return QSize(static_cast<int>(table_width() + 2 * kMargin),
               static_cast<int>(kMargin + kTitle + kHeader + rows * kRow + kNote));
}

// The strand table: for each grade and size, the area per strand the girder calculator takes as
// Fi_ni, with fpu, the breaking strength and the mass.
void paint_strand_table(QPainter& p) {
  const DrawingStyle& s = drawing_style();
  const QColor header(0x10, 0xB9, 0x81), band(0xF1, 0xF5, 0xF9), rule(0xCB, 0xD5, 0xE1);
  paint_text(p, QPointF(kMargin, kMargin + kTitle / 2 - 4), QString::fromUtf8("Seven-wire prestressing strand (ASTM A416)"),
             Qt::AlignLeft | Qt::AlignVCenter, s.text, drawing_font(s, 22));
  const double top = kMargin + kTitle;
  double x = kMargin;
  p.fillRect(QRectF(kMargin, top, table_width(), kHeader), header);
  const QFont head = drawing_font(s, 16), unit = drawing_font(s, 14, false), cell = drawing_font(s, 16, false);
  for (int c = 0; c < kColumns; ++c) {
    paint_text(p, QPointF(x + kWidths[c] / 2, top + 19), QString::fromUtf8(kHeads[c][0]), Qt::AlignCenter, Qt::white,
               head);
    paint_text(p, QPointF(x + kWidths[c] / 2, top + 41), QString::fromUtf8(kHeads[c][1]), Qt::AlignCenter, Qt::white,
               unit);
    x += kWidths[c];
  }
  double y = top + kHeader;
  int index = 0;
  for (const Strand& strand : kStrands) {
    if (index % 2 == 1) p.fillRect(QRectF(kMargin, y, table_width(), kRow), band);
    const char* cells[kColumns] = {strand.grade,    strand.diameter_mm, strand.diameter_in,
                                   strand.area_mm2, strand.breaking_kn, strand.mass_kg_per_km};
    // The previous pass left x at the table's right edge, so each row starts again from the
    // margin.
    x = kMargin;
    for (int c = 0; c < kColumns; ++c) {
      QFont font = cell;
      font.setBold(c == 3);
      paint_text(p, QPointF(x + kWidths[c] / 2, y + kRow / 2), QString::fromUtf8(cells[c]), Qt::AlignCenter, s.text,
                 font);
      x += kWidths[c];
    }
    y += kRow;
    ++index;
    // A rule between the two grades.
    p.save();
    // The index has already advanced, so 6 means the six rows of grade 1725 are done; adding or
    // removing one of them means changing this number. The row that follows has an even index and
    // no band, so no fill covers the lower half of the heavy line.
    p.setPen(QPen(index == 6 ? s.outline : rule, index == 6 ? 2 : 1));
    p.drawLine(QPointF(kMargin, y), QPointF(kMargin + table_width(), y));
    p.restore();
  }
  p.save();
  p.setPen(QPen(s.outline, 1.5));
  p.setBrush(Qt::NoBrush);
  // The frame comes after the rows so that their fills cannot cover it, and y now holds the last
  // row's bottom, 66 + 58 + 300 = 424. Without the empty brush, a brush already set on the painter
  // would fill over the cells.
  p.drawRect(QRectF(kMargin, top, table_width(), y - top));
  p.restore();
  paint_text(p, QPointF(kMargin, y + kNote / 2),
             QString::fromUtf8("Fi_ni: nominal area of one strand. fpu: tensile strength of the grade. "
                               "Breaking strength: minimum."),
             Qt::AlignLeft | Qt::AlignVCenter, s.stirrup, drawing_font(s, 14, false));
}

}  // namespace corvalen::guide_pictures
