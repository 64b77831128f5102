/*
 * Holds the Persian and English wording of the elastic-moment calculator, added as pairs under one
 * key so that both languages have the same entries. The computation reads the row names from it
 * and the window is built on the same table.
 */
#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment.h"
#include "base/text_pairs.h"

namespace corvalen::BeamMomentCrack {

namespace {

void add_texts(const TextPairs& both) {
  both("window_title", "محاسبه ممان الاستیک تیر", "Elastic Moment Calculation for Beam");
  both("b_label", "عرض مقطع (b) (mm):", "Section Width (b) (mm):");
  both("h_label", "ارتفاع مقطع (h) (mm):", "Section Height (h) (mm):");
  both("d_label", "عمق مقطع (d) (mm):", "Effective Depth (d) (mm):");
  both("As_label", "مساحت آرماتور (As) (mm²):", "Reinforcement Area (As) (mm²):");
  both("fc_label", "تنش فشاری بتن (fc) (MPa):", "Concrete Compressive Strength (fc) (MPa):");
  both("Es_label", "مدول الاستیسیته فولاد (Es) (MPa):", "Steel Modulus of Elasticity (Es) (MPa):");
  both("Mu_label", "لنگر اعمالی (Mu) (kN.m):", "Applied Moment (Mu) (kN.m):");
  both.list("table_headers", {"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"},
            {"Parameter", "Formula", "Calculation", "Value", "Unit"});
  const QStringList names{"Ec", "n", "At", "Yt", "It", "ft,max", "fc,max", "f_cr", "fr", "fs", "phi", "M_cr", "Phi_cr"};
  // The symbols are the same in both languages. Their order must follow the Row enum, since a row
  // finds its name by position: M_cr is 11 in both.
  both.list("param_names", names, names);
}

}  // namespace

const TextsTable& texts() { return texts_once<&add_texts>(); }

}  // namespace corvalen::BeamMomentCrack
