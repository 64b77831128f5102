/*
 * Turns an icon name into a QIcon drawn from font outlines. font_icon() finds the name's code
 * point, takes the glyph's path from a font loaded once, and gives path and color to an engine
 * that scales and fills it for each requested size. An unknown name, an unusable font or a missing
 * glyph yields a null QIcon.
 */
#include "frame/icon_font_gui.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <algorithm>
#include <map>
#include <utility>

#include "frame/app_fonts_gui.h"

namespace corvalen {

namespace {

// Code points of the solid icons in use.
const std::map<QString, char16_t>& code_points() {
  static const std::map<QString, char16_t> map = {
      {"sun", 0xf185},        {"moon", 0xf186},  {"info-circle", 0xf05a}, {"folder-open", 0xf07c},
      {"cogs", 0xf085},       {"arrow-left", 0xf060}, {"home", 0xf015},   {"times", 0xf00d},
  };
  return map;
}

const QRawFont& icon_font() {
  static const QRawFont font = [] {
    load_app_fonts();
    QFile file(QStringLiteral(":/fonts/fa-solid-900.ttf"));
    QByteArray data;
    if (file.open(QIODevice::ReadOnly)) data = file.readAll();
    // If the file did not open, data is empty and the font invalid; being static, that result is
    // kept without a retry. The size 64 does not fix the icon size, since paint() rescales the
    // outline.
    return QRawFont(data, 64);
  }();
  return font;
}

// The glyph outline of an icon, or an empty path when the font lacks it.
QPainterPath glyph_path(char16_t code_point) {
  const QRawFont& font = icon_font();
  if (!font.isValid()) return {};
  const QVector<quint32> glyphs = font.glyphIndexesForString(QString(QChar(code_point)));
  if (glyphs.isEmpty() || glyphs[0] == 0) return {};
  return font.pathForGlyph(glyphs[0]);
}

class FontIconEngine : public QIconEngine {
 public:
  FontIconEngine(QPainterPath path, QColor color) : path_(std::move(path)), color_(color) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const QRectF bounds = path_.boundingRect();
    if (bounds.isEmpty()) return;
    // The tighter side decides and a margin is left: bounds of 64 x 48 in a 32 x 32 rect give 0.9
    // * 0.5 = 0.45, drawn 28.8 x 21.6.
    const qreal scale = 0.9 * std::min(rect.width() / bounds.width(), rect.height() / bounds.height());
    QColor color = color_;
    if (mode == QIcon::Disabled) color.setAlphaF(color.alphaF() * 0.4);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Transforms reach the path last to first: its center moves to the origin, it is scaled there,
    // then it moves to the middle of rect.
    painter->translate(QRectF(rect).center());
    painter->scale(scale, scale);
    painter->translate(-bounds.center());
    painter->fillPath(path_, color);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    // A new QPixmap starts with undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new FontIconEngine(path_, color_); }

 private:
  QPainterPath path_;
  QColor color_;
};

}  // namespace

// Checks the name table only; font_icon() can still return a null icon for a listed name.
bool has_font_icon(const QString& name) { return code_points().count(name) > 0; }

QIcon font_icon(const QString& name, const QColor& color) {
  const auto it = code_points().find(name);
  if (it == code_points().end()) return {};
  QPainterPath path = glyph_path(it->second);
  if (path.isEmpty()) return {};
  return QIcon(new FontIconEngine(std::move(path), color));
}

}  // namespace corvalen
