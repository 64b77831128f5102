#pragma once

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

// A paint device that keeps the texts painted on it instead of pixels: each run of text as the
// layout hands it to the engine (one run per script and direction), where it starts in device
// pixels and the clip it was painted under. Rendering a widget on it shows, without reading
// pixels, the order in which a text appears on screen and whether it was cut to a box.
namespace corvalen::testing {

struct TextRun {
  QString text;
  QPointF at;     // the run's baseline start, device pixels
  bool clipped = false;
  QRectF clip;    // device pixels, when clipped
};

class TextRecorder : public QPaintDevice {
 public:
  explicit TextRecorder(QSize size) : size_(size), engine_(this) {}

  QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&engine_); }
  const std::vector<TextRun>& runs() const { return runs_; }

  // Paints the widget and its children as they are now, with a painter laid out in the
  // application's direction, as the painter of a window's backing store is.
  void render(QWidget* widget) {
    runs_.clear();
    QPainter painter(this);
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  }

  // The runs whose text, joined left to right as they stand on screen, reads `wanted` (marks of
  // direction left out), on one line: a text shown in its written order. Empty when no line of
  // runs reads so.
  std::vector<TextRun> line_reading(const QString& wanted) const {
    for (const TextRun& first : runs_) {
      std::vector<TextRun> line;
      for (const TextRun& r : runs_)
        if (std::fabs(r.at.y() - first.at.y()) < 6 && !bare(r.text).isEmpty()) line.push_back(r);
      std::stable_sort(line.begin(), line.end(),
                       [](const TextRun& a, const TextRun& b) { return a.at.x() < b.at.x(); });
      QString joined;
      for (const TextRun& r : line) joined += bare(r.text);
      if (joined.contains(bare(wanted))) return line;
    }
    return {};
  }

  // Every run of a text that contains `piece`.
  std::vector<TextRun> runs_with(const QString& piece) const {
    std::vector<TextRun> found;
    for (const TextRun& r : runs_)
      if (bare(r.text).contains(piece)) found.push_back(r);
    return found;
  }

  static QString bare(QString text) {
    for (QChar mark : {QChar(0x200E), QChar(0x200F), QChar(0x2066), QChar(0x2067), QChar(0x2068),
                       QChar(0x2069)})
      text.remove(mark);
    return text;
  }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmWidthMM: return size_.width() * 254 / 960;
      case PdmHeightMM: return size_.height() * 254 / 960;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmNumColors: return 1 << 24;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  class Engine : public QPaintEngine {
   public:
    explicit Engine(TextRecorder* owner) : QPaintEngine(QPaintEngine::AllFeatures), owner_(owner) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    // Shapes and images leave nothing to read.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
      QPainter* painter = this->painter();
      const QTransform to_device = painter->deviceTransform();
      TextRun run{item.text(), to_device.map(p), painter->hasClipping(), {}};
      if (run.clipped) run.clip = to_device.mapRect(painter->clipBoundingRect());
      owner_->runs_.push_back(run);
    }
    Type type() const override { return QPaintEngine::User; }

   private:
    TextRecorder* owner_;
  };

  QSize size_;
  Engine engine_;
  std::vector<TextRun> runs_;
};

}  // namespace corvalen::testing
