#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QCheckBox;

namespace corvalen::modeller {

// Picks the columns whose tributary or control areas are shown: one ticked box per column label,
// "Select All" and "Deselect All", OK and Cancel. The boxes scroll, so hundreds of columns still
// fit the screen.
class SelectionDialog : public QDialog {
  Q_OBJECT

 public:
  SelectionDialog(QWidget* owner, const QString& title, const QStringList& labels);

  void set_all_checkboxes(bool checked);
  // The ticked labels, in the order given.
  QStringList selected_labels() const;
  const std::vector<QCheckBox*>& checkboxes() const { return checkboxes_; }

 private:
  std::vector<QCheckBox*> checkboxes_;
};

}  // namespace corvalen::modeller
