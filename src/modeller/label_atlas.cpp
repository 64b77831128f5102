#include "modeller/label_atlas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace corvalen::modeller {

namespace {

constexpr int kPadding = 2;                   // pixels of plate around the text
const QColor kPlate(255, 255, 255, 153);      // white at 60 %, so the text reads over any box

struct Picture {
  LabelText label;
  QSize size;
  LabelSprite sprite;
};

QString key_of(const LabelText& label) { return label.text + QChar(0) + QString::number(label.color.rgba(), 16); }

}  // namespace

LabelAtlas build_label_atlas(const std::vector<LabelText>& labels, int font_pixel_size, double pixel_ratio,
                             int page_size) {
  LabelAtlas atlas;
  atlas.sprites.resize(labels.size());
  QFont font = QGuiApplication::font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(font_pixel_size * std::max(pixel_ratio, 0.1)))));
  const QFontMetrics metrics(font);
  page_size = std::max(page_size, 16);

  // One picture per distinct text and colour, measured.
  std::vector<Picture> pictures;
  std::vector<int> picture_of(labels.size(), -1);
  QHash<QString, int> known;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    if (labels[k].text.isEmpty()) continue;
    const QString key = key_of(labels[k]);
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
      const QSize text = metrics.size(0, labels[k].text);
      const QSize size = (text + QSize(2 * kPadding, 2 * kPadding)).boundedTo(QSize(page_size, page_size));
      found = known.insert(key, static_cast<int>(pictures.size()));
      pictures.push_back({labels[k], size, {}});
    }
    picture_of[k] = *found;
  }

  // Packed in rows, a new page when a page is full; each page as tall as its rows.
  int total_width = 0;
  for (const Picture& p : pictures) total_width += p.size.width();
  const int width = std::clamp(total_width, 1, page_size);
  std::vector<int> heights;
  int x = 0, y = 0, row = 0;
  for (Picture& p : pictures) {
    if (x + p.size.width() > width) {
      x = 0;
      y += row;
      row = 0;
    }
    if (heights.empty() || y + p.size.height() > page_size) {
      if (!heights.empty()) heights.back() = y + row;
      heights.push_back(0);
      x = y = row = 0;
    }
    p.sprite = {static_cast<int>(heights.size()) - 1, QRect(QPoint(x, y), p.size)};
    x += p.size.width();
    row = std::max(row, p.size.height());
  }
  if (!heights.empty()) heights.back() = y + row;

  for (int h : heights) {
    atlas.pages.emplace_back(width, std::max(h, 1), QImage::Format_RGBA8888_Premultiplied);
    atlas.pages.back().fill(Qt::transparent);
  }
  std::vector<std::unique_ptr<QPainter>> painters;
  for (QImage& page : atlas.pages) {
    painters.push_back(std::make_unique<QPainter>(&page));
    painters.back()->setFont(font);
  }
  for (const Picture& p : pictures) {
    QPainter& painter = *painters[static_cast<std::size_t>(p.sprite.page)];
    painter.fillRect(p.sprite.source, kPlate);
    painter.setPen(p.label.color);
    painter.drawText(p.sprite.source, Qt::AlignCenter, p.label.text);
  }
  painters.clear();

  for (std::size_t k = 0; k < labels.size(); ++k)
    if (picture_of[k] >= 0) atlas.sprites[k] = pictures[static_cast<std::size_t>(picture_of[k])].sprite;
  return atlas;
}

}  // namespace corvalen::modeller
