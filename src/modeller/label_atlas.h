#pragma once

// Texts drawn at points of the 3D view, rendered into a few large pictures: each label is a small
// rectangle of text on a light plate, packed row by row into pages. The view then draws every
// label of a page as one textured overlay, which costs about as much as a single text would. The
// atlas keeps what it drew: a refresh that relabels the records finds nearly every text there.

#include <QColor>
#include <QFont>
#include <QHash>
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

class LabelAtlas {
 public:
  // Texts are drawn at `font_pixel_size` times the screen's pixel ratio, in the application's font;
  // pages are `page_size` pixels wide and at most as tall.
  explicit LabelAtlas(int font_pixel_size = 12, double pixel_ratio = 1.0, int page_size = 2048);

  // The pictures of these labels, one per label in order (equal labels share one), drawing only
  // the texts not drawn before. Once the atlas holds far more pictures than asked for, it starts
  // afresh, so it stays bounded however often the texts change.
  std::vector<LabelSprite> place(const std::vector<LabelText>& labels);

  const std::vector<QImage>& pages() const { return pages_; }  // premultiplied RGBA
  // Whether a page was drawn on (or grew, or is new) in the last place().
  bool page_changed(int page) const;
  std::size_t pictures() const { return static_cast<std::size_t>(known_.size()); }

 private:
  struct Shelf {
    int x = 0, y = 0, row = 0;
  };
  LabelSprite draw(const LabelText& label);
  void clear();

  QFont font_;
  int page_size_;
  std::vector<QImage> pages_;
  std::vector<Shelf> shelves_;
  std::vector<bool> changed_;
  QHash<QString, LabelSprite> known_;
};

// The atlas of these labels alone, drawn afresh.
struct LabelAtlasPages {
  std::vector<QImage> pages;
  std::vector<LabelSprite> sprites;
};
LabelAtlasPages build_label_atlas(const std::vector<LabelText>& labels, int font_pixel_size, double pixel_ratio = 1.0,
                                  int page_size = 2048);

}  // namespace corvalen::modeller
