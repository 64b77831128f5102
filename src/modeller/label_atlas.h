#pragma once

// Texts drawn at points of the 3D view, rendered once into a few large pictures: each label is a
// small rectangle of text on a light plate, packed row by row into pages. The view then draws every
// label of a page as one textured overlay, which costs about as much as a single text would.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace corvalen::modeller {

struct LabelText {
  QString text;
  QColor color = Qt::black;
};

// Where a label's picture lies: its page and its pixel rectangle there (from the top-left). An
// empty text has an empty rectangle.
struct LabelSprite {
  int page = 0;
  QRect source;
};

struct LabelAtlas {
  std::vector<QImage> pages;          // premultiplied RGBA
  std::vector<LabelSprite> sprites;   // one per label given, in order; equal labels share a picture
};

// Pages are at most `page_size` pixels square; texts are drawn at `font_pixel_size` times the
// screen's pixel ratio, in the application's font.
LabelAtlas build_label_atlas(const std::vector<LabelText>& labels, int font_pixel_size, double pixel_ratio = 1.0,
                             int page_size = 2048);

}  // namespace corvalen::modeller
