#pragma once

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam.h"
#include "base/language.h"
#include "plot/figure.h"

// The analysis charts of the shear check, 10 × 15 inches: three stacked plots over X of the
// stations at or beyond d, by the method that computed the rows: Vu against φVc with the band
// where shear steel is needed; the strength components (Vc, Vci, Vcw by ACI 318, Vc and Vp by
// AASHTO LRFD); the moments (Mmax, Mu, Mcre, Md by ACI 318, Mu by AASHTO LRFD). Without such a
// station a single plot holds the no-data text.
namespace corvalen::ShearBeam {

plot::Figure shear_charts(const ShearAnalysis& analysis, Language language);

}  // namespace corvalen::ShearBeam
