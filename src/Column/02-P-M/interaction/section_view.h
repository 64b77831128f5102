#pragma once

#include <QString>
#include <vector>

#include "Column/02-P-M/interaction/bar_layer.h"
#include "Column/02-P-M/interaction/layers_table.h"
#include "base/language.h"
#include "base/outcome.h"
#include "plot/figure.h"

namespace corvalen::interaction {

// A drawing shows at most this many bars in a layer (or slots across the section); a larger
// count is drawn as this many.
inline constexpr int kMaxDrawnBars = 1000;

// What the section drawing shows: the section as typed at that moment.
struct SectionInput {
  double b = 0, h = 0, cover = 0;  // mm
  std::vector<BarLayer> layers;    // table order
};

// The section messages, Persian in both languages.
inline constexpr const char* kSectionNoLayer = "حداقل یک لایه آرماتور معتبر وارد کنید!";
inline constexpr const char* kSectionInvalid = "ورودی\u200cهای مقطع نامعتبر هستند!";

// b, h, cover and the rows of three numbers > 0 (other rows passed over). A text that is not a
// number (a blank b, h or cover too) fails with kSectionInvalid; no drawable layer with
// kSectionNoLayer.
Outcome<SectionInput> read_section(const QString& b, const QString& h, const QString& cover,
                                   const std::vector<LayerCells>& rows);

// The x of each bar of a layer of m bars over nmax slots spaced evenly from cover to b − cover:
// the middle for one bar, every slot for nmax bars, the outer slots for two, otherwise m bars
// spaced evenly from the first slot to the last.
std::vector<double> bar_centres(int m, int nmax, double cover, double b);

// The section in mm with the compression face at the top: outline, bars, the depth line and
// "d = ... mm" of each layer, the side covers; 8 × 8 inches, equal scales.
plot::Figure section_figure(const SectionInput& section, Language language);

}  // namespace corvalen::interaction
