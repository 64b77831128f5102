/*
 * Wraps the footing plan painter in a widget and puts that widget in a dialog whose only button
 * added here is Close.
 */
#include "Fundation/02-Column-Footing/ColumnFooting/footing_view_dialog_gui.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace corvalen::ColumnFooting {

// The lambda holds its own copies of the view and language, so repainting does not depend on the
// caller's objects.
ColumnFootingView::ColumnFootingView(const View& view, Language language, QWidget* parent)
    : FixedValuesView([view, language](QPainter& p, QSize size) { paint_footing_plan(p, size, view, language); },
                      {800, 600}, parent) {}

FootingViewDialog::FootingViewDialog(QWidget* owner, const View& view, Language language)
    : PaintedViewDialog(owner, language, texts().text(language, QStringLiteral("footing_view_title")),
                        new ColumnFootingView(view, language), QSize(900, 700)) {
  // Equal stretches before and after the button keep it centred.
  controls()->addStretch();
  connect(add_button(texts().text(language, QStringLiteral("close_button"))), &QPushButton::clicked, this,
          &QDialog::reject);
  controls()->addStretch();
  fit_to_screen();
}

}  // namespace corvalen::ColumnFooting
