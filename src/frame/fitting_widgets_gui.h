#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <vector>

class QGridLayout;

// The pieces that let a calculator window take its preferred sizes on a large screen and give way
// on a small one, every text still whole or reachable.
namespace corvalen {

// The narrowest the input and results panels become beside each other on the smallest screen:
// the inputs keep a label and an editor side by side, the results table wraps.
inline constexpr int kNarrowestInputPanel = 440;
inline constexpr int kNarrowestResultsPanel = 400;

// A panel that scrolls inside the window: its preferred width while the window has room, down to
// `minimum_width` when it has not. A panel of inputs prefers its given width (its labels wrap
// in it); a panel of results or a picture prefers its content's width where that is wider.
enum class PanelWidth { given, content };

class PanelScroll : public QScrollArea {
  Q_OBJECT
 public:
  PanelScroll(QWidget* panel, int preferred_width, int minimum_width, PanelWidth width = PanelWidth::content,
              QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int preferred_width_;
  int minimum_width_;
  PanelWidth width_;
};

// A field's label: on one line while its panel has room for it, wrapping (and growing its row)
// in a narrower one rather than pushing its editor out of view.
class FieldLabel : public QLabel {
  Q_OBJECT
 public:
  explicit FieldLabel(QWidget* parent = nullptr);
  explicit FieldLabel(const QString& text, QWidget* parent = nullptr);
  QSize sizeHint() const override;
};

// A guide picture: shown at the size it was given while there is room for it, drawn smaller
// (keeping its proportions) in a narrower panel; a text in its place wraps.
class GuidePicture : public QLabel {
  Q_OBJECT
 public:
  explicit GuidePicture(QWidget* parent = nullptr);
  void set_picture(const QPixmap& picture);
  void set_missing_text(const QString& text);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap full_;
  QPixmap scaled_;
};

// An option list as wide as its longest item in the language it shows (it follows every refill);
// in a panel too narrow for it, the item shown loses its middle to an ellipsis (its start and a
// factor at its end stay in sight) and stays whole in the tooltip and in the open list.
class OptionList : public QComboBox {
  Q_OBJECT
 public:
  explicit OptionList(QWidget* parent = nullptr);
  QSize minimumSizeHint() const override;
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Keeps the minimum widths of a grid's columns at `preferred` while `room` (the widget the grid's
// panel is shown in) is wide enough for them, and narrower in proportion when it is not.
void fit_grid_columns(QGridLayout* grid, QWidget* room, std::vector<int> preferred);

}  // namespace corvalen
