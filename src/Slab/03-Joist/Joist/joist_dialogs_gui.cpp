/*
 * Wraps the joist plots in two dialogs that share one shell of check boxes, save and full screen
 * buttons. The shell's constructor stores a copy of the plot values and builds the controls, and
 * each derived constructor then asks for the first drawing. In describe() the derived class turns
 * the stored values and the current box states into a figure, so a toggled box needs no other
 * state to be updated.
 */
#include "Slab/03-Joist/Joist/joist_dialogs_gui.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "Slab/03-Joist/Joist/joist_figures.h"
#include "base/dialogs_gui.h"
#include "frame/frame_texts.h"
#include "frame/fullscreen_toggle_gui.h"
#include "plot/figure_canvas_gui.h"

namespace corvalen::Joist {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
// The dialogs' texts are English in both languages of the window.
QString english(const char* key) { return texts().text(Language::en, u(key)); }

const char* const kStyle =
    "QDialog { background-color: #F0F4F8; }"
    "QLabel, QCheckBox { color: #111827; font-family: Arial; font-size: 12px; }"
    "QPushButton { background-color: #10B981; color: white; font-weight: bold; border-radius: 5px; "
    "padding: 6px 12px; }"
    "QPushButton:hover { background-color: #059669; }";

// The dialog's figure: what the joist's plot describes, at the dialog's own figure size.
void take_plot(plot::Figure& figure, plot::Figure drawn) {
  // Only the background and the axes are taken over; everything else in the dialog's figure, its
  // size included, stays as it was.
  figure.background = drawn.background;
  figure.axes = std::move(drawn.axes);
}

}  // namespace

// The order of check_keys fixes the index that checked() and check() use later.
JoistPlotDialog::JoistPlotDialog(QWidget* owner, const char* title_key, std::vector<const char*> check_keys,
                                 const PlotValues& plot)
    : FigureDialog(owner, Language::en, english(title_key), english(title_key)), plot_(plot) {
  setGeometry(200, 200, 800, 600);
  setStyleSheet(u(kStyle));
  for (const char* key : check_keys) {
    auto* box = new QCheckBox(english(key), this);
    // The box is checked before its signal is connected, so no redraw runs while the derived
    // class, whose describe() it needs, is still unbuilt.
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this, &JoistPlotDialog::update_plot);
    controls()->addWidget(box);
    checks_.push_back(box);
  }
  controls()->addStretch();
  auto* buttons = new QHBoxLayout();
  save_button_ = new QPushButton(u("Save Image"), this);
  fullscreen_button_ = new QPushButton(u("Full Screen"), this);
  buttons->addWidget(save_button_);
  buttons->addWidget(fullscreen_button_);
  // The cast is unchecked, so it holds only while the base dialog's main layout is a QVBoxLayout.
  static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
  connect(save_button_, &QPushButton::clicked, this, &JoistPlotDialog::save_image);
  connect(fullscreen_button_, &QPushButton::clicked, this, &JoistPlotDialog::toggle_fullscreen);
}

bool JoistPlotDialog::checked(int index) const { return checks_.at(index)->isChecked(); }

void JoistPlotDialog::toggle_fullscreen() { corvalen::toggle_fullscreen(this, is_fullscreen_, fullscreen_button_); }

void JoistPlotDialog::save_image() {
  const QString path =
      dialogs().save_file_name(this, u("Save Image"), QString(), u("PNG Files (*.png);;JPEG Files (*.jpg)"));
  // An empty path means that the user cancelled, which is not an error.
  if (path.isEmpty()) return;
  const Outcome<QString> written = canvas()->save(path);
  if (!written.ok())
    dialogs().message(this, MessageKind::critical, u("Error"),
                      fill_placeholder(u("Could not save file: {}"), written.message()));
}

ShearDiagramView::ShearDiagramView(const PlotValues& plot, QWidget* owner)
    : JoistPlotDialog(owner, "shear_dialog_title", {"show_labels"}, plot) {
  // Drawn here and not in the shell's constructor, where a virtual call would not yet reach this
  // class's describe().
  update_plot();
}

void ShearDiagramView::describe(plot::Figure& figure) {
  take_plot(figure, shear_diagram_figure(plot_values(), checked(0)));
}

SlabView::SlabView(const PlotValues& plot, QWidget* owner)
    : JoistPlotDialog(owner, "section_dialog_title", {"show_rebars", "show_dims"}, plot) {
  update_plot();
}

void SlabView::describe(plot::Figure& figure) {
  // Index 0 is "show_rebars" and index 1 "show_dims", as listed in the constructor.
  take_plot(figure, section_figure(plot_values(), checked(0), checked(1)));
}

}  // namespace corvalen::Joist
