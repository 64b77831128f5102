/*
 * Holds its own copy of the section view and repaints all of it, at the dialog's current size, on
 * each paint event.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view_dialog_gui.h"

#include <QPainter>

namespace corvalen::CheckMoment {

SectionViewDialog::SectionViewDialog(QWidget* owner, const SectionView& view) : QDialog(owner), view_(view) {
  setModal(true);
  setWindowTitle(texts().text(Language::fa, QStringLiteral("section_view_title")));
  setMinimumSize(500, 600);
  // Qt then leaves the background unerased, so the painting must cover every pixel.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SectionViewDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint_section_view(painter, size(), view_);
}

}  // namespace corvalen::CheckMoment
