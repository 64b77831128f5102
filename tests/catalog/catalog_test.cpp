/*
 * Holds the catalog of programs to a literal table and checks what is derived from it. The flat
 * list from catalog_programs() and the tree from folder_structure() describe the same entries, so
 * one test compares the list with the table, another the tree's order, and a third that tree
 * position and folder_path agree. Window keys, search results and the folders made on disk are
 * then checked against those two views. Order matters throughout: some tests address entries by
 * position, and the search results are compared as ordered lists.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <QTemporaryDir>

#include "catalog/catalog.h"
#include "catalog/data_folder_layout.h"
#include "catalog/window_key.h"
#include "support/qt_printers.h"

using namespace corvalen;

namespace {

// One expected entry. The number counts from 1 and serves as the trace in failures, so entry n
// sits at index n - 1 of catalog_programs(). The spellings must match the catalog byte for byte,
// odd ones included, since folder paths and window keys are built from them.
struct Row {
  int number;
  const char* name;
  const char* folder_path;
  const char* file_name;
  const char* class_name;
};

// The entry table in catalog order.
const Row entry_table[] = {
      {1, "BeamMoment Crack", "Beam/01-ElasticMoment", "BeamMoment_Crack", "MainWindow"},
      {2, "Moment TShape", "Beam/02-Mn-Simple/TShape", "Moment-TShape", "MainWindow"},
      {3, "TShape As req", "Beam/02-Mn-Simple/TShape", "TShape-As-req", "MainWindow"},
      {4, "TShape ControlSection", "Beam/02-Mn-Simple/TShape", "TShape-ControlSection", "MainWindow"},
      {5, "Beam As req", "Beam/02-Mn-Simple", "Beam-As_req", "MainWindow"},
      {6, "Moment Simple", "Beam/02-Mn-Simple", "Moment-Simple", "MainWindow"},
      {7, "Moment topBotBars", "Beam/02-Mn-Simple", "Moment-topBotBars", "MainWindow"},
      {8, "ShearBeamStation", "Beam/03-Shear Beam/Shear-Beam Station", "ShearBeamStation", "MainWindow"},
      {9, "ShearBeamStationPinnedSupport", "Beam/03-Shear Beam/Shear-Beam Station", "ShearBeamStationPinnedSupport", "MainWindow"},
      {10, "ShearBeamCompleteOnePlace", "Beam/03-Shear Beam", "ShearBeamCompleteOnePlace", "MainWindow"},
      {11, "SHearSimple", "Beam/03-Shear Beam", "SHearSimple", "MainWindow"},
      {12, "TorsionShearBeam Cantilever", "Beam/04-Torsion/TorsionShear-CantileverBeam", "TorsionShearBeam-Cantilever", "MainWindow"},
      {13, "TorsionShearBeam Side", "Beam/04-Torsion/TorsionShear-SideBeam", "TorsionShearBeam-Side", "MainWindow"},
      {14, "Torsion Simple", "Beam/04-Torsion", "Torsion-Simple", "MainWindow"},
      {15, "development length-9-21-3-2", "Beam/05-development length/development length(Ld)", "development length-9-21-3-2", "MainWindow"},
      {16, "development length(Ldc)-9-21-3-8-1", "Beam/05-development length/development length(Ldc)", "development length(Ldc)-9-21-3-8-1", "MainWindow"},
      {17, "development length(Ldh-Hook)-9-21-3-3", "Beam/05-development length/development length(Ldh-Hook)", "development length(Ldh-Hook)-9-21-3-3", "MainWindow"},
      {18, "Overlap BarSplices9-21-4-2And9-21-4-5", "Beam/06-Bar Splices-Overlap", "Overlap-BarSplices9-21-4-2And9-21-4-5", "MainWindow"},
      {19, "Section I crack UnCrack", "Beam/07-Serviceability", "Section_I_crack_UnCrack", "MainWindow"},
      {20, "Ag CompressionOnly", "Column/01-Compression-Pure", "Ag-CompressionOnly", "MainWindow"},
      {21, "Compression", "Column/01-Compression-Pure", "Compression", "MainWindow"},
      {22, "P M", "Column/02-P-M/01-OneDirection", "P-M", "MainWindow"},
      {23, "Slender", "Column/02-P-M/03-Slender", "Slender", "MainWindow"},
      {24, "WallFoothing", "Fundation/01-Wall Footings", "WallFoothing", "WallFootingGUI"},
      {25, "ColumnFooting", "Fundation/02-Column Footing", "ColumnFooting", "MainWindow"},
      {26, "Creep Col", "Pre-StressConcrete/01-Creep", "Creep-Col", "MainWindow"},
      {27, "Shirnkage", "Pre-StressConcrete/02-Shirnkage", "Shirnkage", "MainWindow"},
      {28, "Ramberg Osgood", "Pre-StressConcrete/03-Ramberg-Osgood", "Ramberg-Osgood", "MainWindow"},
      {29, "StrandRelaxationCalculator", "Pre-StressConcrete/04-Relaxation of Prestressing Steel", "StrandRelaxationCalculator", "MainWindow"},
      {30, "StressBeam Bridge", "Pre-StressConcrete/05-Beam-Bridge/01-Check Stress", "StressBeam-Bridge", "MainWindow"},
      {31, "CheckMoment", "Pre-StressConcrete/05-Beam-Bridge/02-Check Moment", "CheckMoment", "MainWindow"},
      {32, "Shear Beam", "Pre-StressConcrete/05-Beam-Bridge/03-Check Shear", "Shear-Beam", "MainWindow"},
      {33, "Slab OneWay", "Slab/01-OneWaySlab", "Slab-OneWay", "MainWindow"},
      {34, "SlabPunchingCalc", "Slab/02-Shear-PunchSlab-TwoWay", "SlabPunchingCalc", "MainWindow"},
      {35, "Joist", "Slab/03-Joist", "Joist", "JoistDesignGUI"},
      {36, "BearingWall", "Wall/01-Bearing Wall", "BearingWall", "MainWindow"},
      {37, "ShearWall", "Wall/02-Shear Wall", "ShearWall", "MainWindow"},
};

// Lists the direct children alone, in their stored order; deeper levels have to be asked for
// separately. Comparing name lists makes a failure print the names instead of whole folders.
QStringList names(const std::vector<CatalogFolder>& folders) {
  QStringList out;
  for (const CatalogFolder& f : folders) out << f.name;
  return out;
}

// The same for programs. The element type picks the overload, so tests can write names() for
// either list.
QStringList names(const std::vector<CatalogProgram>& programs) {
  QStringList out;
  for (const CatalogProgram& p : programs) out << p.name;
  return out;
}

}  // namespace

TEST(Catalog, EntriesMatchTheEntryTableInOrder) {
  const std::vector<CatalogProgram> programs = catalog_programs();
  // The sizes are asserted before the loop because the table is indexed with the catalog's own
  // positions; a longer catalog would read past the table.
  ASSERT_EQ(programs.size(), std::size(entry_table));
  for (std::size_t i = 0; i < programs.size(); ++i) {
    const Row& row = entry_table[i];
    const CatalogProgram& p = programs[i];
    SCOPED_TRACE(row.number);
    EXPECT_EQ(p.name, QString::fromUtf8(row.name));
    EXPECT_EQ(p.folder_path, QString::fromUtf8(row.folder_path));
    EXPECT_EQ(p.file_name, QString::fromUtf8(row.file_name));
    EXPECT_EQ(p.class_name, QString::fromUtf8(row.class_name));
    EXPECT_EQ(p.type, "Qt5");
    // The path is derived from the two fields before it: slashes become dots and the file name
    // follows, as in "Beam.01-ElasticMoment.BeamMoment_Crack". Blanks, hyphens and brackets stay
    // as they are.
    EXPECT_EQ(p.path, QString::fromUtf8(row.folder_path).replace('/', '.') + "." + row.file_name);
  }
}

// Folder names are compared as ordered lists, so a folder that is moved, added or renamed at a
// listed level fails here even if the flat list still matches.
TEST(Catalog, FolderTreeInOrder) {
  const CatalogFolder& root = folder_structure();
  EXPECT_EQ(root.name, "root");
  EXPECT_TRUE(root.programs.empty());
  EXPECT_EQ(names(root.folders),
            QStringList({"Beam", "Column", "Fundation", "Pre-StressConcrete", "Slab", "Wall"}));
  // Programs start at the second level: the root and its six top folders hold subfolders alone.
  for (const CatalogFolder& top : root.folders) EXPECT_TRUE(top.programs.empty()) << top.name.toStdString();

  // folder() looks a child up by name and gives a pointer, null when there is none, as the last
  // line of this test shows. The dereferences here therefore rely on the names being present; a
  // renamed folder would crash the test rather than fail it.
  const CatalogFolder& beam = *root.folder("Beam");
  EXPECT_EQ(names(beam.folders),
            QStringList({"01-ElasticMoment", "02-Mn-Simple", "03-Shear Beam", "04-Torsion",
                         "05-development length", "06-Bar Splices-Overlap", "07-Serviceability"}));
  // This folder has both a subfolder and programs of its own. The three TShape programs belong to
  // the subfolder and must not be listed here too.
  const CatalogFolder& mn = *beam.folder("02-Mn-Simple");
  EXPECT_EQ(names(mn.folders), QStringList({"TShape"}));
  EXPECT_EQ(names(mn.programs), QStringList({"Beam As req", "Moment Simple", "Moment topBotBars"}));
  // The three development length programs each lie in a subfolder, so their shared parent lists
  // none.
  EXPECT_TRUE(beam.folder("05-development length")->programs.empty());
  EXPECT_EQ(names(root.folder("Column")->folder("02-P-M")->folders),
            QStringList({"01-OneDirection", "03-Slender"}));
  EXPECT_EQ(names(root.folder("Pre-StressConcrete")->folders),
            QStringList({"01-Creep", "02-Shirnkage", "03-Ramberg-Osgood",
                         "04-Relaxation of Prestressing Steel", "05-Beam-Bridge"}));
  EXPECT_EQ(names(root.folder("Pre-StressConcrete")->folder("05-Beam-Bridge")->folders),
            QStringList({"01-Check Stress", "02-Check Moment", "03-Check Shear"}));
  EXPECT_EQ(root.folder("Slab")->folder("nothing"), nullptr);
}

TEST(Catalog, FolderPathIsTheChainOfFolderNames) {
  // Walk the tree and check that every entry lies in the folder chain that lists it.
  std::function<void(const CatalogFolder&, const QString&)> walk = [&](const CatalogFolder& f,
                                                                       const QString& chain) {
    // The chain is built from the folders passed on the way down, independently of folder_path, so
    // an entry hung under the wrong folder shows up even if its own fields are right.
    for (const CatalogProgram& p : f.programs) EXPECT_EQ(p.folder_path, chain) << p.name.toStdString();
    // The root's name is left out of the chain: its children start with their bare name, giving
    // "Beam" and then "Beam/02-Mn-Simple". Joining without the empty check would put a slash in
    // front of every path.
    for (const CatalogFolder& child : f.folders)
      walk(child, chain.isEmpty() ? child.name : chain + "/" + child.name);
  };
  // The lambda calls itself through the std::function, which it captures by reference, so walk has
  // to outlive the call.
  walk(folder_structure(), QString());
}

TEST(Catalog, CompleteOnePlaceOpensTheStationShearWindow) {
  const std::vector<CatalogProgram> programs = catalog_programs();
  // Indexes 7 and 9 are entries 8 and 10 of the table. The names are asserted right after, so a
  // reordered catalog stops here instead of comparing the wrong pair.
  const CatalogProgram& station = programs[7];
  const CatalogProgram& complete = programs[9];
  ASSERT_EQ(station.name, "ShearBeamStation");
  ASSERT_EQ(complete.name, "ShearBeamCompleteOnePlace");
  // The two entries differ in folder as well as file name, so both parts of the key have to be
  // redirected to the station entry.
  EXPECT_EQ(window_key(complete), window_key(station));
  EXPECT_EQ(window_key(station), std::make_pair(station.folder_path, station.file_name));
  // Every other entry is looked up under itself.
  for (std::size_t i = 0; i < programs.size(); ++i) {
    if (i == 9) continue;
    EXPECT_EQ(window_key(programs[i]), std::make_pair(programs[i].folder_path, programs[i].file_name));
  }
}

// Matching ignores case and looks for the text anywhere in a name. The hits come back flat: a
// matching folder is listed at the top level of the result, whatever its depth in the tree, and
// programs are listed beside the folders.
TEST(CatalogSearch, FindsFoldersInPreOrderAndProgramsInCatalogOrder) {
  struct Case {
    const char* text;
    QStringList folders;
    QStringList programs;
  };
  // Pre-order puts "03-Shear Beam" before "Shear-Beam Station", its child, and both are listed
  // although one contains the other.
  const QStringList shear_folders = {"03-Shear Beam", "Shear-Beam Station", "TorsionShear-CantileverBeam",
                                     "TorsionShear-SideBeam", "03-Check Shear", "02-Shear-PunchSlab-TwoWay",
                                     "02-Shear Wall"};
  // A program is matched on its own name, not on its folder's: SlabPunchingCalc is absent although
  // "02-Shear-PunchSlab-TwoWay" matches.
  const QStringList shear_programs = {"ShearBeamStation", "ShearBeamStationPinnedSupport",
                                      "ShearBeamCompleteOnePlace", "SHearSimple",
                                      "TorsionShearBeam Cantilever", "TorsionShearBeam Side",
                                      "Shear Beam", "ShearWall"};
  const Case cases[] = {
      {"shear", shear_folders, shear_programs},
      {"SHEAR", shear_folders, shear_programs},
      {" shear", {"03-Check Shear"}, {}},  // not trimmed: only a name with a blank before "shear"
      {"zzz", {}, {}},
      {"tshape", {"TShape"}, {"Moment TShape", "TShape As req", "TShape ControlSection"}},
      {"(ld", {"development length(Ld)", "development length(Ldc)", "development length(Ldh-Hook)"},
       {"development length(Ldc)-9-21-3-8-1", "development length(Ldh-Hook)-9-21-3-3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CatalogFolder result = search_catalog(folder_structure(), QString::fromUtf8(c.text));
    EXPECT_EQ(names(result.folders), c.folders);
    EXPECT_EQ(names(result.programs), c.programs);
  }
}

// The three subfolders do not contain "beam-bridge" themselves, yet they stay because their parent
// matched.
TEST(CatalogSearch, MatchedFolderKeepsItsWholeSubtree) {
  const CatalogFolder result = search_catalog(folder_structure(), "beam-bridge");
  ASSERT_EQ(result.folders.size(), 1u);
  EXPECT_EQ(result.folders[0], *folder_structure().folder("Pre-StressConcrete")->folder("05-Beam-Bridge"));
  // "StressBeam Bridge" is no hit, since a blank is not a hyphen; it is reached through the
  // matched folder alone.
  EXPECT_TRUE(result.programs.empty());
}

TEST(DataFolderLayout, CreatesEveryEntryFolderWithItsGuidePictureFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto folders = lay_out_data_folder(dir.path());
  ASSERT_TRUE(folders.ok()) << folders.message().toStdString();
  // The 37 entries use 30 distinct folders: two folders serve three entries and three serve two,
  // which saves 7. The Guide-Pic folders are not part of the count.
  EXPECT_EQ(folders->size(), 30);  // entries that share a folder lay it out once
  // Looking up each entry's folder on disk ties the layout to the catalog, so the count of 30
  // cannot be met by the wrong folders.
  for (const CatalogProgram& p : catalog_programs()) {
    EXPECT_TRUE(QDir(dir.filePath(p.folder_path)).exists()) << p.folder_path.toStdString();
    EXPECT_TRUE(QDir(dir.filePath(p.folder_path + "/Guide-Pic")).exists()) << p.folder_path.toStdString();
  }
  // Running it again over an existing folder succeeds and changes nothing.
  EXPECT_TRUE(lay_out_data_folder(dir.path()).ok());
}

TEST(DataFolderLayout, ReportsAFolderThatCannotBeMade) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The first catalog entry lies under Beam, so a plain file of that name blocks the path.
  QFile blocker(dir.filePath("Beam"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the Beam folder should go
  blocker.close();
  const auto folders = lay_out_data_folder(dir.path());
  ASSERT_FALSE(folders.ok());
  // The start of the message alone is compared, because the rest depends on the temporary folder.
  EXPECT_TRUE(folders.message().startsWith("Cannot create folder: ")) << folders.message().toStdString();
}
