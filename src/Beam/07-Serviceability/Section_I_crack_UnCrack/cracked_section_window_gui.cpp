/*
 * Declares the cracked-section calculator for the rebuilding frame and adds a button that draws
 * the section. Calculation and drawing are separate paths: the first receives the bound inputs,
 * while the second reads the fields again by key at the press and passes plain numbers to a modal
 * dialog. The dialog keeps its own copy of the geometry and hands it to the plotting function
 * whenever it is asked to describe its figure.
 */
#include "Beam/07-Serviceability/Section_I_crack_UnCrack/cracked_section_window_gui.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "Beam/07-Serviceability/Section_I_crack_UnCrack/cracked_section.h"
#include "base/dialogs_gui.h"
#include "base/input_number.h"
#include "base/modal_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator.h"
#include "frame/frame_texts.h"
#include "frame/fullscreen_toggle_gui.h"

namespace corvalen::SectionICrackUnCrack {

namespace {

constexpr CatalogEntry kEntry{"Beam/07-Serviceability", "Section_I_crack_UnCrack"};

// The section as typed now, which may differ from the last calculation.
void show_section(const NoPayload&, const ViewContext& view) {
  // The order is that of SectionGeometry's members, which are filled by position below. The
  // strengths and the modulus are left out because the drawing does not need them.
  const char* keys[] = {"b", "h", "d", "d_prime", "n_t", "ds", "n_prime", "ds_prime", "cover"};
  double v[9];
  for (int i = 0; i < 9; ++i) {
    const InputNumber n = view.inputs.input(QString::fromLatin1(keys[i]));
    // Only readability is tested here, not sign or size, so the plotting code has to cope with
    // zero and negative dimensions. The first unreadable field ends the attempt with a single
    // message.
    if (!n.is_number()) {
      dialogs().message(view.owner, MessageKind::critical, view.text(frame_key::error_title),
                        view.text(QStringLiteral("error_invalid_input")));
      return;
    }
    v[i] = n.value;
  }
  SectionDialog dialog({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]}, view.language, view.owner);
  run_modal(dialog);
}

Calculator<Inputs> calculator() {
  Calculator<Inputs> c(kEntry, texts(), &calculate);
  // Eleven fields are bound to members of Inputs. The cover is declared unread because the
  // calculation has no member for it; show_section fetches it by its key.
  c.inputs = {field("b", &Inputs::b),
              field("h", &Inputs::h),
              field("d", &Inputs::d),
              field("d_prime", &Inputs::d_prime),
              field("n_t", &Inputs::n_t),
              field("ds", &Inputs::ds),
              field("n_prime", &Inputs::n_prime),
              field("ds_prime", &Inputs::ds_prime),
              field("fc", &Inputs::fc),
              field("fy", &Inputs::fy),
              field("Es", &Inputs::Es).prefilled("200000"),
              unread_field<Inputs>("cover").prefilled("40")};
  c.views = {view("section_button", &show_section)};
  // The sheet is headed in the language shown at the export.
  c.export_headers = ExportHeaders::current_language;
  return c;
}

}  // namespace

SectionDialog::SectionDialog(const SectionGeometry& section, Language language, QWidget* parent)
    : FigureDialog(parent, language, texts().text(Language::fa, "section_title"),
                   texts().text(Language::en, "section_title")),
      section_(section) {
  setGeometry(200, 200, 600, 600);
  setStyleSheet(QStringLiteral("QDialog { background-color: #F0F4F8; }"));
  fullscreen_button_ = new QPushButton(QStringLiteral("Full Screen"), this);
  fullscreen_button_->setStyleSheet(rebuilding_frame_styles().at("button"));
  controls()->addWidget(fullscreen_button_);
  connect(fullscreen_button_, &QPushButton::clicked, this, &SectionDialog::toggle_fullscreen);
  // Comes last, once section_ is set and the button exists. The base constructor could not draw
  // this figure, as the describe override is not reachable while the base is being built.
  redraw();
}

// The namespace must be spelled out: inside the class the bare name finds this member, which takes
// no arguments.
void SectionDialog::toggle_fullscreen() { corvalen::toggle_fullscreen(this, is_fullscreen_, fullscreen_button_); }

void SectionDialog::describe(plot::Figure& figure) { plot_section(figure, section_); }

CrackedMomentGUI::CrackedMomentGUI() : RebuildingFrame(make_road(calculator())) {}

CORVALEN_REGISTER_WINDOW(kEntry, CrackedMomentGUI)

}  // namespace corvalen::SectionICrackUnCrack
