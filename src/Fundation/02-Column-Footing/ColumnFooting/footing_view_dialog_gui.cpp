#include "Fundation/02-Column-Footing/ColumnFooting/footing_view_dialog_gui.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace corvalen::ColumnFooting {

ColumnFootingView::ColumnFootingView(const View& view, Language language, QWidget* parent)
    : PaintedView(parent), view_(view), language_(language) {
  setMinimumSize(800, 600);
}

void ColumnFootingView::paint(QPainter& painter, QSize size) const {
  paint_footing_plan(painter, size, view_, language_);
}

FootingViewDialog::FootingViewDialog(QWidget* owner, const View& view, Language language)
    : PaintedViewDialog(owner, language, texts().text(language, QStringLiteral("footing_view_title")),
                        new ColumnFootingView(view, language), QSize(900, 700)) {
  controls()->addStretch();
  connect(add_button(texts().text(language, QStringLiteral("close_button"))), &QPushButton::clicked, this,
          &QDialog::reject);
  controls()->addStretch();
  fit_to_screen();
}

}  // namespace corvalen::ColumnFooting
