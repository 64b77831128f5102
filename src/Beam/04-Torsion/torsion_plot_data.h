#pragma once

// The values of a torsion design that its three plots draw: the shear diagram, the torsion diagram
// and the stirrup regions along the beam.
namespace corvalen {

struct TorsionPlotData {
  double Ln = 0;        // clear span, m
  double d = 0;         // effective depth, m
  double ds = 0;        // stirrup diameter as typed, mm
  long long S = 0;      // designed spacing, mm
  long long S2 = 0;     // wider spacing, mm
  double X1 = 0;        // length beyond d over which S is needed, m (may be negative)
  double Vmax_L = 0, Vmax_R = 0, Vud_L = 0, Vud_R = 0, Vu_middle = 0;  // kN
  double Tu_max = 0, Tu_d = 0, Tu_final = 0;                           // kN·m
};

}  // namespace corvalen
