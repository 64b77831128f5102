#pragma once

#include <QPainter>
#include <QSize>
#include <vector>

// The guide pictures the calculators look up in <data folder>/<folder path>/Guide-Pic: each a
// dimensioned sketch of what its calculator designs, labelled with the calculator's own input
// symbols, painted with the shared helpers of plot/painting.h.
namespace corvalen::guide_pictures {

// The common canvas: the calculators show it scaled to fit 350 x 250.
inline constexpr QSize kCanvas(700, 500);

struct GuidePicture {
  const char* folder_path;  // the catalog folder of the calculators that show it
  const char* file_name;
  QSize size;
  void (*paint)(QPainter&);
};

// Every picture, in catalog order.
const std::vector<GuidePicture>& all_pictures();

// Rectangular beam sections (flexure_pictures.cpp).
void paint_beam_section(QPainter& p);           // b, h, d, n_bar x d_bar
void paint_beam_top_bottom(QPainter& p);        // b, d, d', both bar layers
void paint_elastic_section(QPainter& p);        // b, h, d, As, Mu, Yt and the elastic stresses
// T-sections (tshape_pictures.cpp).
void paint_tshape_section(QPainter& p);         // be, hf, bw, d, As
void paint_tshape_floor(QPainter& p);           // edge and interior be, bw, Sw, hf
// Shear (shear_pictures.cpp).
void paint_shear_check(QPainter& p);            // b, d, n x ds at S, Vu
void paint_shear_station(QPainter& p);          // wu on L, B_c, L_free, d, the section
void paint_stirrup_design(QPainter& p);         // Wd, WL on Ln, the envelope, X1 at S, X2 at S'
// Torsion (torsion_pictures.cpp).
void paint_torsion_check(QPainter& p);          // b, h, Cover, ds at S, n x db, X0, Y0, Tu, Vu
void paint_cantilever_slab_beam(QPainter& p);   // the beam under a cantilever slab
void paint_edge_slab_beam(QPainter& p);         // the edge beam under half a side slab
// Slabs and walls (slab_wall_pictures.cpp).
void paint_one_way_slab(QPainter& p);
void paint_shear_wall(QPainter& p);
// Prestressing strand (strand_table_picture.cpp).
QSize strand_table_size();
void paint_strand_table(QPainter& p);

}  // namespace corvalen::guide_pictures
