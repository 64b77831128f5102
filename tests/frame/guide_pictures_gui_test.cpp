/*
 * Checks on disk that guide pictures lie in their calculators' Guide-Pic folders and load at 700 ×
 * 500, and that two others are absent.
 */
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "base/data_folder.h"

using namespace corvalen;

// The build paints the guide pictures the calculators name, and only those.
TEST(GuidePictures, PaintedWhereTheCalculatorsLookForThem) {
  // BeamSection.png is listed for two folders, since each calculator looks in its own.
  const std::pair<const char*, const char*> painted[] = {
      {"Beam/02-Mn-Simple", "BeamSection.png"},        {"Beam/02-Mn-Simple", "Beam-topBot.png"},
      {"Beam/02-Mn-Simple/TShape", "TShape.png"},      {"Beam/02-Mn-Simple/TShape", "BeamSection.png"},
      {"Slab/01-OneWaySlab", "OneWaySlab.png"},        {"Wall/02-Shear Wall", "ShearWall.png"},
  };
  for (const auto& [folder, file] : painted) {
    // A missing or unreadable file gives a null image, so this covers both the path and the
    // format.
    const QImage image(resource_path(folder, QStringLiteral("Guide-Pic/") + file));
    EXPECT_FALSE(image.isNull()) << folder << "/" << file;
    EXPECT_EQ(image.size(), QSize(700, 500)) << folder << "/" << file;
  }
  // Calculators whose picture is not supplied show the not-found text.
  const std::pair<const char*, const char*> absent[] = {
      {"Beam/01-ElasticMoment", "BeamSection.png"},
      {"Beam/04-Torsion", "BeamTorsion.png"},
  };
  for (const auto& [folder, file] : absent)
    EXPECT_FALSE(QFileInfo::exists(resource_path(folder, QStringLiteral("Guide-Pic/") + file))) << folder << "/" << file;
}
