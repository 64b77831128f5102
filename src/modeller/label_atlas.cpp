#include "modeller/label_atlas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace corvalen::modeller {

namespace {

constexpr int kPadding = 2;               // pixels of plate around the text
constexpr int kFirstPageHeight = 64;      // pages grow by doubling from here
constexpr std::size_t kSpareFactor = 4;   // pictures kept per picture asked for before starting afresh
constexpr std::size_t kSpareMinimum = 256;
const QColor kPlate(255, 255, 255, 153);  // white at 60 %, so the text reads over any box

QString key_of(const LabelText& label) { return label.text + QChar(0) + QString::number(label.color.rgba(), 16); }

// A page at least `height` tall (in doublings, up to the page size), keeping what it holds.
void grow(QImage& page, int height, int page_size) {
  if (page.height() >= height) return;
  int grown = std::max(page.height(), kFirstPageHeight);
  while (grown < height) grown *= 2;
  QImage taller(page_size, std::min(grown, page_size), QImage::Format_RGBA8888_Premultiplied);
  taller.fill(Qt::transparent);
  for (int y = 0; y < page.height(); ++y)
    std::copy_n(page.constScanLine(y), page.bytesPerLine(), taller.scanLine(y));
  page = std::move(taller);
}

}  // namespace

LabelAtlas::LabelAtlas(int font_pixel_size, double pixel_ratio, int page_size)
    : font_(QGuiApplication::font()), page_size_(std::max(page_size, 16)) {
  font_.setPixelSize(std::max(1, static_cast<int>(std::lround(font_pixel_size * std::max(pixel_ratio, 0.1)))));
}

bool LabelAtlas::page_changed(int page) const {
  return page >= 0 && static_cast<std::size_t>(page) < changed_.size() && changed_[static_cast<std::size_t>(page)];
}

void LabelAtlas::clear() {
  pages_.clear();
  shelves_.clear();
  changed_.clear();
  known_.clear();
}

std::vector<LabelSprite> LabelAtlas::place(const std::vector<LabelText>& labels) {
  if (static_cast<std::size_t>(known_.size()) > kSpareFactor * labels.size() + kSpareMinimum) clear();
  std::fill(changed_.begin(), changed_.end(), false);
  std::vector<LabelSprite> sprites(labels.size());
  std::vector<std::pair<LabelSprite, const LabelText*>> new_pictures;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    if (labels[k].text.isEmpty()) continue;
    const QString key = key_of(labels[k]);
    auto found = known_.constFind(key);
    if (found == known_.constEnd()) {
      found = known_.insert(key, draw(labels[k]));
      new_pictures.emplace_back(*found, &labels[k]);
    }
    sprites[k] = *found;
  }
  // Each page painted once, with every picture new on it.
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    if (!changed_[p]) continue;
    QPainter painter(&pages_[p]);
    painter.setFont(font_);
    for (const auto& [sprite, label] : new_pictures) {
      if (static_cast<std::size_t>(sprite.page) != p) continue;
      painter.fillRect(sprite.source, kPlate);
      painter.setPen(label->color);
      painter.drawText(sprite.source, Qt::AlignCenter, label->text);
    }
  }
  return sprites;
}

// A place for one more picture: on the last page's shelf, on a new shelf, or on a new page.
LabelSprite LabelAtlas::draw(const LabelText& label) {
  const QSize size = (QFontMetrics(font_).size(0, label.text) + QSize(2 * kPadding, 2 * kPadding))
                         .boundedTo(QSize(page_size_, page_size_));
  if (!shelves_.empty()) {
    Shelf& shelf = shelves_.back();
    if (shelf.x + size.width() > page_size_) {
      shelf.x = 0;
      shelf.y += shelf.row;
      shelf.row = 0;
    }
  }
  if (shelves_.empty() || shelves_.back().y + size.height() > page_size_) {
    shelves_.emplace_back();
    pages_.emplace_back();
    changed_.push_back(true);
  }
  const int page = static_cast<int>(pages_.size()) - 1;
  Shelf& shelf = shelves_.back();
  const LabelSprite sprite{page, QRect(QPoint(shelf.x, shelf.y), size)};
  shelf.x += size.width();
  shelf.row = std::max(shelf.row, size.height());
  grow(pages_.back(), shelf.y + shelf.row, page_size_);
  changed_.back() = true;
  return sprite;
}

LabelAtlasPages build_label_atlas(const std::vector<LabelText>& labels, int font_pixel_size, double pixel_ratio,
                                  int page_size) {
  LabelAtlas atlas(font_pixel_size, pixel_ratio, page_size);
  LabelAtlasPages result;
  result.sprites = atlas.place(labels);
  result.pages = atlas.pages();
  return result;
}

}  // namespace corvalen::modeller
