#pragma once

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_drawings.h"
#include "frame/painted_view_dialog_gui.h"

class QCheckBox;

// The one-way slab's two painted views and their dialogs: the slab elevation with its show/hide
// check boxes, and the shear diagram, each drawn from the last successful design.
namespace corvalen::SlabOneWay {

class SlabView : public PaintedView {
  Q_OBJECT
 public:
  SlabView(const SlabDrawing& slab, Language language, QWidget* parent = nullptr);
  SlabViewShown shown() const { return shown_; }
  // Sets what is shown and repaints.
  void set_shown(SlabViewShown shown);

 protected:
  void paint(QPainter& painter, QSize size) const override;

 private:
  SlabDrawing slab_;
  Language language_;
  SlabViewShown shown_;
};

// "Slab View": the three check boxes (all checked), Full Screen and Save Image under the view.
class SlabDialog : public PaintedViewDialog {
  Q_OBJECT
 public:
  SlabDialog(QWidget* owner, const SlabDrawing& slab, Language language);
  SlabView* slab_view() const { return static_cast<SlabView*>(view()); }

  void toggle_main(bool checked);
  void toggle_temp(bool checked);
  void toggle_dims(bool checked);
};

class ShearDiagramView : public FixedValuesView {
  Q_OBJECT
 public:
  ShearDiagramView(const ShearDrawing& shear, Language language, QWidget* parent = nullptr);
};

// "Shear Diagram": Full Screen and Save Image under the view.
class ShearDialog : public PaintedViewDialog {
  Q_OBJECT
 public:
  ShearDialog(QWidget* owner, const ShearDrawing& shear, Language language);
};

}  // namespace corvalen::SlabOneWay
