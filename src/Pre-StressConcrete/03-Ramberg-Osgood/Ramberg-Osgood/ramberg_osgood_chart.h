#pragma once

#include <QString>

#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood.h"
#include "plot/figure.h"

// The chart window's figure: the stress-strain curves over the fpu line on top, their absolute
// errors below. Titles and axis labels follow the language; legend labels are English in both.
namespace corvalen::RambergOsgood {

plot::Figure chart(const Curves& curves, Language language);

// The chart window's title: "نمودارها" / "Charts".
QString chart_window_title(Language language);

}  // namespace corvalen::RambergOsgood
