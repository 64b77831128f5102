#pragma once

#include <QDialog>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view.h"

// The prestressed section as typed when View Section is pressed: a modal dialog that paints the
// section itself on white, with no controls and no saving, titled the same in both languages.
namespace corvalen::CheckMoment {

class SectionViewDialog : public QDialog {
  Q_OBJECT
 public:
  SectionViewDialog(QWidget* owner, const SectionView& view);
  const SectionView& section() const { return view_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SectionView view_;
};

}  // namespace corvalen::CheckMoment
