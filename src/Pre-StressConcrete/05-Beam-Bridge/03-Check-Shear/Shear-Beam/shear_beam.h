#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/texts_table.h"

// Shear strength along a simply supported prestressed girder with a harped tendon (inclined from
// the support to L1, straight beyond), at stations from the support to mid-span, by ACI 318
// (Vc the smaller of the flexure-shear Vci and the web-shear Vcw) or by the AASHTO LRFD general
// procedure (εs, β, θ and the transverse steel Av/s).
// Units: mm, mm², MPa for the section; kN/m loads; the span and stations in m; kN and kN·m.
namespace corvalen::ShearBeam {

// The window's whole texts table (labels, groups, buttons, notes, table headers, chart texts).
const TextsTable& texts();

enum class Method { aci_318, aashto_lrfd };

struct Inputs {
  Method method = Method::aci_318;
  // Section: web width, height, area, inertia, fibre distances, moduli, effective depth.
  double bw = 0, h = 0, A = 0, I = 0, yt = 0, yb = 0, Zt = 0, Zb = 0, d = 0;
  // Materials: f'c, strand strength, stirrup yield, steel modulus, bar area.
  double fc = 0, Fpu = 0, fy = 0, Es = 0, As = 0;
  // Uniform loads (kN/m) and span (m).
  double Wg = 0, wL = 0, wSD = 0, Ln = 0;
  // Prestressing force (kN), harping length (m), eccentricities at the end and mid-span (mm).
  double F = 0, L1 = 0, e0 = 0, e_mid = 0;
  // AASHTO LRFD: strand area, locked-in stress, k, β, φ, flange width, strand modulus.
  double Aps = 0, fp0 = 0, k = 0, beta_in = 0, Phi_c = 0, bf = 0, Ep = 0;
};

// The quantities of a station row, named by the keys of the table's columns.
enum class Key {
  X, Vd, Vu, Mu, dp, sin_alpha, Vp, Fx,
  Vi, Md, Mmax, dp_All, ex, Mcre, Vci, fpc, Vcw, Vc, PhiVc, Vs_req,
  e_x, a, dv, eps_s, Beta, Theta, Vc_Vp, Vu_Phi, Av_s,
  count
};

QString key_name(Key key);  // "X", "sin_alpha", "Vc_Vp", ...

struct StationRow {
  // The method's quantities; the strength quantities of a station short of d are not checked
  // and hold no value, nor does a quantity of the other method.
  std::array<std::optional<double>, static_cast<std::size_t>(Key::count)> values{};
  bool checked = false;  // X ≥ d: the strength quantities were computed

  std::optional<double> operator[](Key key) const { return values[static_cast<std::size_t>(key)]; }
  double value_or_zero(Key key) const { return (*this)[key].value_or(0.0); }
};

// A calculation's result: its stations, the effective depth the charts start from, and the
// method that computed the rows, which decides their columns wherever they are shown.
struct ShearAnalysis {
  Method method = Method::aci_318;
  double d_eff_m = 0;  // d / 1000
  std::vector<StationRow> rows;
};

// The stations (m): 0, 0.5 when it lies within Ln/2, every 0.1 m from 0.6 to Ln/2, Ln/2 itself
// and the effective depth d/1000 when it lies within 0..Ln/2; sorted, without repeats. A span
// that would need more than 100000 stations fails ("math range error").
Outcome<std::vector<double>> stations(double Ln_m, double d_mm);

// One row per station. A negative (or not-a-number) f'c is refused with `error_invalid_input`
// (the whole message); a zero
// A, Zb, dp, dv, Ep, Aps, fy or Phi_c where the formulas divide by it fails with "float division
// by zero", a quantity that is not finite with "math range error". The steps hold no rows: the
// station table (shear_beam_table.h) takes their place.
Outcome<Calculated<ShearAnalysis>> calculate(const Inputs& in, Language language);

}  // namespace corvalen::ShearBeam
