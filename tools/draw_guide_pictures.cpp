#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "guide_pictures/tshape_section_picture.h"

// Paints the guide pictures the calculators look up in <data folder>/<folder path>/Guide-Pic.
// A new picture is one more entry in pictures(): its folder, its file name and a painter
// (canvas(paint) for a painter on the common canvas, or a function returning the whole image;
// such functions may live in tools/guide_pictures/).

namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 500;

const QColor kConcrete(0xE5, 0xE7, 0xEB);
const QColor kOutline(0x11, 0x18, 0x27);
const QColor kSteel(0x37, 0x41, 0x51);
const QColor kStirrup(0x6B, 0x72, 0x80);
const QColor kDimension(0x25, 0x63, 0xEB);
const QColor kAccent(0x10, 0xB9, 0x81);

QFont label_font(int pixels = 30, bool bold = true) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void text_at(QPainter& p, QPointF centre, const QString& text, int pixels = 30, QColor colour = kDimension) {
  p.save();
  p.setFont(label_font(pixels));
  p.setPen(colour);
  const QRectF box(centre.x() - 300, centre.y() - 20, 600, 40);
  p.drawText(box, Qt::AlignCenter, text);
  p.restore();
}

void arrow_head(QPainter& p, QPointF tip, QPointF from) {
  const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
  const double size = 11, spread = 0.4;
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(tip.x() - size * std::cos(angle - spread), tip.y() - size * std::sin(angle - spread));
  head.lineTo(tip.x() - size * std::cos(angle + spread), tip.y() - size * std::sin(angle + spread));
  head.closeSubpath();
  p.fillPath(head, kDimension);
}

// A dimension line between two points with arrows at both ends and its label beside the middle.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF label_offset) {
  p.save();
  p.setPen(QPen(kDimension, 2.5));
  p.drawLine(a, b);
  arrow_head(p, a, b);
  arrow_head(p, b, a);
  text_at(p, (a + b) / 2 + label_offset, label);
  p.restore();
}

// A thin extension line from the outline to the dimension line.
void extension(QPainter& p, QPointF a, QPointF b) {
  p.save();
  p.setPen(QPen(kDimension, 1, Qt::DashLine));
  p.drawLine(a, b);
  p.restore();
}

void concrete(QPainter& p, const QPainterPath& outline) {
  p.save();
  p.fillPath(outline, kConcrete);
  p.setPen(QPen(kOutline, 3));
  p.drawPath(outline);
  p.restore();
}

void stirrup(QPainter& p, const QRectF& r) {
  p.save();
  p.setPen(QPen(kStirrup, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r, 12, 12);
  p.restore();
}

// `count` bars of radius r evenly spread between x0 and x1 at height y.
void bars(QPainter& p, double x0, double x1, double y, int count, double r) {
  p.save();
  p.setPen(QPen(kOutline, 1.5));
  p.setBrush(kSteel);
  for (int i = 0; i < count; ++i) {
    const double x = count == 1 ? (x0 + x1) / 2 : x0 + (x1 - x0) * i / (count - 1);
    p.drawEllipse(QPointF(x, y), r, r);
  }
  p.restore();
}

QPainterPath rectangle(const QRectF& r) {
  QPainterPath path;
  path.addRect(r);
  return path;
}

// A rectangular section with one layer of tension bars: b, h, d, the bars and the cover.
void paint_beam_section(QPainter& p) {
  const QRectF s(200, 62, 240, 350);
  concrete(p, rectangle(s));
  const double cover = 28;
  stirrup(p, s.adjusted(cover, cover, -cover, -cover));
  const double bar_r = 13, bar_y = s.bottom() - cover - 8 - bar_r;
  bars(p, s.left() + cover + 8 + bar_r, s.right() - cover - 8 - bar_r, bar_y, 4, bar_r);

  // b below, h on the left, d on the right down to the bars' centre.
  extension(p, s.bottomLeft(), s.bottomLeft() + QPointF(0, 40));
  extension(p, s.bottomRight(), s.bottomRight() + QPointF(0, 40));
  dimension(p, s.bottomLeft() + QPointF(0, 32), s.bottomRight() + QPointF(0, 32), QStringLiteral("b"), {0, 22});
  extension(p, s.topLeft(), s.topLeft() - QPointF(50, 0));
  extension(p, s.bottomLeft(), s.bottomLeft() - QPointF(50, 0));
  dimension(p, s.topLeft() - QPointF(40, 0), s.bottomLeft() - QPointF(40, 0), QStringLiteral("h"), {-26, 0});
  extension(p, s.topRight(), s.topRight() + QPointF(60, 0));
  extension(p, QPointF(s.right() - cover, bar_y), QPointF(s.right() + 60, bar_y));
  dimension(p, s.topRight() + QPointF(50, 0), QPointF(s.right() + 50, bar_y), QStringLiteral("d"), {24, 0});
  // The cover, from the bottom face to the stirrup.
  dimension(p, QPointF(s.right() + 110, s.bottom() - cover), QPointF(s.right() + 110, s.bottom()),
            QStringLiteral("cover"), {62, 0});
  extension(p, QPointF(s.right() - cover, s.bottom() - cover), QPointF(s.right() + 120, s.bottom() - cover));
  extension(p, s.bottomRight(), s.bottomRight() + QPointF(120, 0));
  text_at(p, QPointF(s.center().x(), bar_y - 44), QStringLiteral("n_bar × d_bar"), 22, kSteel);
}

// A rectangular section with tension bars and compression bars: adds d' and the top bars.
void paint_beam_top_bottom(QPainter& p) {
  const QRectF s(200, 62, 240, 350);
  concrete(p, rectangle(s));
  const double cover = 28;
  stirrup(p, s.adjusted(cover, cover, -cover, -cover));
  const double bar_r = 13, bottom_y = s.bottom() - cover - 8 - bar_r;
  const double top_r = 10, top_y = s.top() + cover + 8 + top_r;
  bars(p, s.left() + cover + 8 + bar_r, s.right() - cover - 8 - bar_r, bottom_y, 4, bar_r);
  bars(p, s.left() + cover + 8 + top_r, s.right() - cover - 8 - top_r, top_y, 2, top_r);

  extension(p, s.bottomLeft(), s.bottomLeft() + QPointF(0, 40));
  extension(p, s.bottomRight(), s.bottomRight() + QPointF(0, 40));
  dimension(p, s.bottomLeft() + QPointF(0, 32), s.bottomRight() + QPointF(0, 32), QStringLiteral("b"), {0, 22});
  extension(p, s.topRight(), s.topRight() + QPointF(120, 0));
  extension(p, QPointF(s.right() - cover, bottom_y), QPointF(s.right() + 60, bottom_y));
  dimension(p, s.topRight() + QPointF(50, 0), QPointF(s.right() + 50, bottom_y), QStringLiteral("d"), {24, 0});
  extension(p, QPointF(s.right() - cover, top_y), QPointF(s.right() + 120, top_y));
  dimension(p, s.topRight() + QPointF(110, 0), QPointF(s.right() + 110, top_y), QStringLiteral("d'"), {26, 0});
  text_at(p, QPointF(s.center().x(), bottom_y - 44), QStringLiteral("n_bar × d_bar"), 22, kSteel);
  text_at(p, QPointF(s.center().x(), top_y + 40), QStringLiteral("n_bar' × d_bar'"), 22, kSteel);
}

// A one-way slab strip between two supports: thickness h, clear span Ln, cover Cc,
// main bars db along the span and temperature bars ds across it.
void paint_one_way_slab(QPainter& p) {
  const double left = 140, right = 560, top = 170, h = 90, support = 50, support_h = 120;
  concrete(p, rectangle(QRectF(left - support, top, right - left + 2 * support, h)));
  concrete(p, rectangle(QRectF(left - support, top + h, support, support_h)));
  concrete(p, rectangle(QRectF(right, top + h, support, support_h)));
  const double cover = 18, db = 7, ds = 5;
  const double main_y = top + h - cover - db;
  p.save();
  p.setPen(QPen(kSteel, 2 * db * 0.6));
  p.drawLine(QPointF(left - support + 14, main_y), QPointF(right + support - 14, main_y));
  p.restore();
  // Temperature bars in section, resting on the main bars.
  p.save();
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kStirrup);
  for (double x = left + 20; x < right; x += 48) p.drawEllipse(QPointF(x, main_y - db - ds), ds, ds);
  p.restore();

  extension(p, QPointF(left, top + h), QPointF(left, top + h + support_h + 30));
  extension(p, QPointF(right, top + h), QPointF(right, top + h + support_h + 30));
  dimension(p, QPointF(left, top + h + support_h + 20), QPointF(right, top + h + support_h + 20),
            QStringLiteral("Ln"), {0, 22});
  extension(p, QPointF(right + support, top), QPointF(right + support + 40, top));
  extension(p, QPointF(right + support, top + h), QPointF(right + support + 40, top + h));
  dimension(p, QPointF(right + support + 30, top), QPointF(right + support + 30, top + h), QStringLiteral("h"),
            {30, 0});
  dimension(p, QPointF(left + 40, main_y + db), QPointF(left + 40, top + h), QStringLiteral("Cc"), {34, 18});
  text_at(p, QPointF((left + right) / 2, main_y + 40), QStringLiteral("db"), 22, kSteel);
  text_at(p, QPointF((left + right) / 2 + 24, main_y - 40), QStringLiteral("ds"), 22, kStirrup);
  text_at(p, QPointF(kWidth / 2.0, 80), QStringLiteral("1 m strip"), 24, kStirrup);
}

// A shear wall in elevation: length Lw, height hw, thickness h in plan, the shear Vu at the top
// and the boundary bars db_border at both ends.
void paint_shear_wall(QPainter& p) {
  const double left = 170, right = 470, top = 80, bottom = 400;
  concrete(p, rectangle(QRectF(left, top, right - left, bottom - top)));
  p.save();
  p.setPen(QPen(kStirrup, 2, Qt::DashLine));
  for (double y = top + 30; y < bottom; y += 36) p.drawLine(QPointF(left + 30, y), QPointF(right - 30, y));
  for (double x = left + 60; x < right - 40; x += 40) p.drawLine(QPointF(x, top + 12), QPointF(x, bottom - 12));
  p.restore();
  p.fillRect(QRectF(left + 6, top + 6, 26, bottom - top - 12), QColor(0x37, 0x41, 0x51, 90));
  p.fillRect(QRectF(right - 32, top + 6, 26, bottom - top - 12), QColor(0x37, 0x41, 0x51, 90));
  // The ground.
  p.save();
  p.setPen(QPen(kOutline, 3));
  p.drawLine(QPointF(left - 60, bottom), QPointF(right + 60, bottom));
  for (double x = left - 60; x < right + 60; x += 18) p.drawLine(QPointF(x, bottom), QPointF(x - 12, bottom + 12));
  p.restore();
  // Vu at the top.
  p.save();
  p.setPen(QPen(kAccent, 5));
  p.drawLine(QPointF(left - 120, top), QPointF(left - 8, top));
  p.restore();
  QPainterPath head;
  head.moveTo(left - 4, top);
  head.lineTo(left - 24, top - 10);
  head.lineTo(left - 24, top + 10);
  head.closeSubpath();
  p.fillPath(head, kAccent);
  text_at(p, QPointF(left - 70, top - 24), QStringLiteral("Vu"), 30, kAccent);

  dimension(p, QPointF(left, bottom + 40), QPointF(right, bottom + 40), QStringLiteral("Lw"), {0, 24});
  extension(p, QPointF(right, top), QPointF(right + 50, top));
  dimension(p, QPointF(right + 40, top), QPointF(right + 40, bottom), QStringLiteral("hw"), {30, 0});
  // The thickness, on a small plan of the wall.
  const QRectF plan(right + 100, 200, 36, 120);
  concrete(p, rectangle(plan));
  dimension(p, QPointF(plan.left(), plan.top() - 16), QPointF(plan.right(), plan.top() - 16), QStringLiteral("h"),
            {0, -22});
  text_at(p, QPointF(right - 19, top - 24), QStringLiteral("db_border"), 20, kSteel);
}

struct Picture {
  const char* folder_path;
  const char* file_name;
  std::function<QImage()> draw;
};

// A picture painted on a white canvas of the common size.
std::function<QImage()> canvas(void (*paint)(QPainter&)) {
  return [paint] {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paint(painter);
    painter.end();
    return image;
  };
}

const std::vector<Picture>& pictures() {
  static const std::vector<Picture> all = {
      {"Beam/02-Mn-Simple", "BeamSection.png", canvas(paint_beam_section)},
      {"Beam/02-Mn-Simple", "Beam-topBot.png", canvas(paint_beam_top_bottom)},
      {"Beam/02-Mn-Simple/TShape", "TShape.png", corvalen::guide_pictures::draw_tshape_section_picture},
      {"Beam/02-Mn-Simple/TShape", "BeamSection.png", corvalen::guide_pictures::draw_tshape_floor_picture},
      {"Slab/01-OneWaySlab", "OneWaySlab.png", canvas(paint_one_way_slab)},
      {"Wall/02-Shear Wall", "ShearWall.png", canvas(paint_shear_wall)},
  };
  return all;
}

bool draw(const QString& data_folder, const Picture& picture) {
  const QImage image = picture.draw();
  const QString folder = QDir(data_folder).filePath(QString::fromUtf8(picture.folder_path) + "/Guide-Pic");
  if (!QDir().mkpath(folder)) return false;
  return image.save(QDir(folder).filePath(QString::fromUtf8(picture.file_name)), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: corvalen-guide-pictures DATA_FOLDER\n");
    return 2;
  }
  const QString data_folder = QString::fromLocal8Bit(argv[1]);
  int failures = 0;
  for (const Picture& picture : pictures()) {
    if (!draw(data_folder, picture)) {
      std::fprintf(stderr, "could not write %s/Guide-Pic/%s\n", picture.folder_path, picture.file_name);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
