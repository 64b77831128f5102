#pragma once

#include "Fundation/02-Column-Footing/ColumnFooting/column_footing_plan.h"
#include "frame/painted_view_dialog_gui.h"

// The column footing's plan view and its dialog, drawn from the last successful check.
namespace corvalen::ColumnFooting {

class ColumnFootingView : public FixedValuesView {
  Q_OBJECT
 public:
  ColumnFootingView(const View& view, Language language, QWidget* parent = nullptr);
};

// "Footing View": the view over a Close button centred in its row; no saving.
class FootingViewDialog : public PaintedViewDialog {
  Q_OBJECT
 public:
  FootingViewDialog(QWidget* owner, const View& view, Language language);
};

}  // namespace corvalen::ColumnFooting
