/*
 * Builds the compiled-in catalog tree in two passes. First node() and leaf() nest folders by name
 * and give each program its shown name and file name. Then complete() walks down from the root and
 * derives the fields that depend on where a program sits. folder_structure() does this once and
 * hands out the same constant tree from then on.
 */
#include <utility>

#include "catalog/catalog.h"

namespace corvalen {

namespace {

// The two names are given separately because they can differ: "Moment Simple" is shown for the
// file name "Moment-Simple".
struct Entry {
  const char* name;
  const char* file_name;
};

// Makes a folder from finished sub-folders, so the tree is built from the inside out. A folder
// cannot know its parents at this point, so the programs' paths, class and type stay empty until
// complete() runs. The default for programs serves folders that hold nothing but sub-folders.
CatalogFolder node(const char* name, std::vector<CatalogFolder> folders,
                   std::vector<Entry> programs = {}) {
  CatalogFolder folder;
  folder.name = QString::fromUtf8(name);
  folder.folders = std::move(folders);
  for (const Entry& entry : programs) {
    CatalogProgram program;
    program.name = QString::fromUtf8(entry.name);
    program.file_name = QString::fromUtf8(entry.file_name);
    folder.programs.push_back(program);
  }
  return folder;
}

// A folder with programs and no sub-folders.
CatalogFolder leaf(const char* name, std::vector<Entry> programs) {
  return node(name, {}, std::move(programs));
}

// Two entries name a window type of their own; every other entry names its main window.
QString class_of(const QString& name) {
  // The test is on the shown name, letter for letter, so renaming either entry in the tree without
  // changing it here would turn its class into MainWindow.
  if (name == QLatin1String("WallFoothing")) return QStringLiteral("WallFootingGUI");
  if (name == QLatin1String("Joist")) return QStringLiteral("JoistDesignGUI");
  return QStringLiteral("MainWindow");
}

// Fills what follows from an entry's place in the tree: its folder path, dotted path and class.
void complete(CatalogFolder& folder, const QString& folder_path) {
  // The root passes an empty path, so its children start their paths with their own name: neither
  // "root" nor a leading slash gets in. Below that the names are joined, as in "Beam", then
  // "Beam/02-Mn-Simple", then "Beam/02-Mn-Simple/TShape".
  for (CatalogFolder& child : folder.folders)
    complete(child, folder_path.isEmpty() ? child.name : folder_path + "/" + child.name);
  for (CatalogProgram& program : folder.programs) {
    program.folder_path = folder_path;
    // replace() changes a string in place, so it works on a copy and folder_path keeps its
    // slashes. For Moment-TShape in "Beam/02-Mn-Simple/TShape" the result is
    // "Beam.02-Mn-Simple.TShape.Moment-TShape".
    program.path = QString(folder_path).replace('/', '.') + "." + program.file_name;
    program.class_name = class_of(program.name);
    program.type = QStringLiteral("Qt5");
  }
}

// The order written here is the order in which the catalog is walked, with sub-folders first: in
// 02-Mn-Simple the three TShape programs come before Beam As req. Folder and file names are also
// lookup keys for the window registry and the alias in window_key.cpp, and they name the folders
// on disk, so a change to one has to be carried through to those places.
CatalogFolder build_catalog() {
  CatalogFolder root = node(
      "root",
      {
          node("Beam",
               {
                   leaf("01-ElasticMoment", {{"BeamMoment Crack", "BeamMoment_Crack"}}),
                   node("02-Mn-Simple",
                        {leaf("TShape", {{"Moment TShape", "Moment-TShape"},
                                         {"TShape As req", "TShape-As-req"},
                                         {"TShape ControlSection", "TShape-ControlSection"}})},
                        {{"Beam As req", "Beam-As_req"},
                         {"Moment Simple", "Moment-Simple"},
                         {"Moment topBotBars", "Moment-topBotBars"}}),
                   node("03-Shear Beam",
                        {leaf("Shear-Beam Station",
                              {{"ShearBeamStation", "ShearBeamStation"},
                               {"ShearBeamStationPinnedSupport", "ShearBeamStationPinnedSupport"}})},
                        {{"ShearBeamCompleteOnePlace", "ShearBeamCompleteOnePlace"},
                         {"SHearSimple", "SHearSimple"}}),
                   node("04-Torsion",
                        {leaf("TorsionShear-CantileverBeam",
                              {{"TorsionShearBeam Cantilever", "TorsionShearBeam-Cantilever"}}),
                         leaf("TorsionShear-SideBeam",
                              {{"TorsionShearBeam Side", "TorsionShearBeam-Side"}})},
                        {{"Torsion Simple", "Torsion-Simple"}}),
                   node("05-development length",
                        {leaf("development length(Ld)",
                              {{"development length-9-21-3-2", "development length-9-21-3-2"}}),
                         leaf("development length(Ldc)",
                              {{"development length(Ldc)-9-21-3-8-1",
                                "development length(Ldc)-9-21-3-8-1"}}),
                         leaf("development length(Ldh-Hook)",
                              {{"development length(Ldh-Hook)-9-21-3-3",
                                "development length(Ldh-Hook)-9-21-3-3"}})}),
                   leaf("06-Bar Splices-Overlap", {{"Overlap BarSplices9-21-4-2And9-21-4-5",
                                                    "Overlap-BarSplices9-21-4-2And9-21-4-5"}}),
                   leaf("07-Serviceability",
                        {{"Section I crack UnCrack", "Section_I_crack_UnCrack"}}),
               }),
          node("Column",
               {
                   leaf("01-Compression-Pure", {{"Ag CompressionOnly", "Ag-CompressionOnly"},
                                                {"Compression", "Compression"}}),
                   node("02-P-M", {leaf("01-OneDirection", {{"P M", "P-M"}}),
                                   leaf("03-Slender", {{"Slender", "Slender"}})}),
               }),
          node("Fundation",
               {
                   leaf("01-Wall Footings", {{"WallFoothing", "WallFoothing"}}),
                   leaf("02-Column Footing", {{"ColumnFooting", "ColumnFooting"}}),
               }),
          node("Pre-StressConcrete",
               {
                   leaf("01-Creep", {{"Creep Col", "Creep-Col"}}),
                   leaf("02-Shirnkage", {{"Shirnkage", "Shirnkage"}}),
                   leaf("03-Ramberg-Osgood", {{"Ramberg Osgood", "Ramberg-Osgood"}}),
                   leaf("04-Relaxation of Prestressing Steel",
                        {{"StrandRelaxationCalculator", "StrandRelaxationCalculator"}}),
                   node("05-Beam-Bridge",
                        {leaf("01-Check Stress", {{"StressBeam Bridge", "StressBeam-Bridge"}}),
                         leaf("02-Check Moment", {{"CheckMoment", "CheckMoment"}}),
                         leaf("03-Check Shear", {{"Shear Beam", "Shear-Beam"}})}),
               }),
          node("Slab",
               {
                   leaf("01-OneWaySlab", {{"Slab OneWay", "Slab-OneWay"}}),
                   leaf("02-Shear-PunchSlab-TwoWay", {{"SlabPunchingCalc", "SlabPunchingCalc"}}),
                   leaf("03-Joist", {{"Joist", "Joist"}}),
               }),
          node("Wall",
               {
                   leaf("01-Bearing Wall", {{"BearingWall", "BearingWall"}}),
                   leaf("02-Shear Wall", {{"ShearWall", "ShearWall"}}),
               }),
      });
  // Must come after the whole tree stands, since each path needs all the folder names above it.
  complete(root, QString());
  return root;
}

}  // namespace

// The reference stays good for the rest of the program, so callers may keep pointers into the
// tree.
const CatalogFolder& folder_structure() {
  // Built at the first call, which also makes it ready for code that runs during static
  // initialization.
  static const CatalogFolder root = build_catalog();
  return root;
}

}  // namespace corvalen
