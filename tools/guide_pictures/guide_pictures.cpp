/*
 * Pairs each picture's place and size with the function that paints it, so a caller can walk one
 * list and paint every picture the same way.
 */
#include "guide_pictures/guide_pictures.h"

namespace corvalen::guide_pictures {

const std::vector<GuidePicture>& all_pictures() {
  // The folder and file name together must be unique, or a later picture would overwrite an
  // earlier one: "BeamSection.png" appears three times, each in another folder. The function
  // pointers are only stored here; nothing is painted until a caller invokes them. The strand
  // table brings its own size instead of the common canvas, and that size is asked for once, when
  // the list is built.
  static const std::vector<GuidePicture> all = {
      {"Beam/01-ElasticMoment", "BeamSection.png", kCanvas, paint_elastic_section},
      {"Beam/02-Mn-Simple/TShape", "TShape.png", kCanvas, paint_tshape_section},
      {"Beam/02-Mn-Simple/TShape", "BeamSection.png", kCanvas, paint_tshape_floor},
      {"Beam/02-Mn-Simple", "BeamSection.png", kCanvas, paint_beam_section},
      {"Beam/02-Mn-Simple", "Beam-topBot.png", kCanvas, paint_beam_top_bottom},
      {"Beam/03-Shear Beam/Shear-Beam Station", "BeamShear.png", kCanvas, paint_shear_station},
      {"Beam/03-Shear Beam/Shear-Beam Station", "BeamShearDiagram.png", kCanvas, paint_stirrup_design},
      {"Beam/03-Shear Beam", "BeamShear.png", kCanvas, paint_shear_check},
      {"Beam/04-Torsion/TorsionShear-CantileverBeam", "BeamDesign.png", kCanvas, paint_cantilever_slab_beam},
      {"Beam/04-Torsion/TorsionShear-SideBeam", "BeamDesign.png", kCanvas, paint_edge_slab_beam},
      {"Beam/04-Torsion", "BeamTorsion.png", kCanvas, paint_torsion_check},
      {"Pre-StressConcrete/05-Beam-Bridge/01-Check Stress", "Table-Strand.png", strand_table_size(),
       paint_strand_table},
      {"Slab/01-OneWaySlab", "OneWaySlab.png", kCanvas, paint_one_way_slab},
      {"Wall/02-Shear Wall", "ShearWall.png", kCanvas, paint_shear_wall},
  };
  return all;
}

}  // namespace corvalen::guide_pictures
