/*
 * Walks the whole catalog through the launcher's menu and compares what each entry opens with a
 * table from file name to window type. The test body only queues the walk on a zero timer and
 * starts the event loop; open_every_entry then does the work inside that loop and hands its count
 * back by reference. The loop's exit code tells whether the program survived every window being
 * closed.
 */
#include <QMetaObject>
#include <QTimer>
#include <map>

#include "catalog/catalog.h"
#include "launcher/top_bar_gui.h"
#include "launcher_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// The window type each built calculator's entry opens, by file name (entry 10 opens entry 8's).
const std::map<QString, QString> kBuiltWindowTypes = {
    {"BeamMoment_Crack", "ElasticMomentCalcGUI"},
    {"Moment-TShape", "TSectionEffectiveWidthGUI"},
    {"TShape-As-req", "TSectionRebarCalculationGUI"},
    {"TShape-ControlSection", "TSectionEffectiveWidthGUI"},
    {"Beam-As_req", "AsReqCalcGUI"},
    {"Moment-Simple", "MnCalcGUI"},
    {"Moment-topBotBars", "MnCalcWithCompressionGUI"},
    {"ShearBeamStation", "ShearBeamStation::ShearCalcGUI"},
    {"ShearBeamStationPinnedSupport", "ShearBeamStationPinnedSupport::ShearCalcGUI"},
    {"ShearBeamCompleteOnePlace", "ShearBeamStation::ShearCalcGUI"},
    {"SHearSimple", "SHearSimple::ShearCalcGUI"},
    {"TorsionShearBeam-Cantilever", "TorsionShearBeamCantilever::BeamDesignGUI"},
    {"TorsionShearBeam-Side", "TorsionShearBeamSide::BeamDesignGUI"},
    {"Torsion-Simple", "TorsionCalcGUI"},
    {"development length-9-21-3-2", "DevelopmentLengthGUI"},
    {"development length(Ldc)-9-21-3-8-1", "CompressionDevelopmentLengthGUI"},
    {"development length(Ldh-Hook)-9-21-3-3", "HookDevelopmentLengthGUI"},
    {"Overlap-BarSplices9-21-4-2And9-21-4-5", "OverlapLengthGUI"},
    {"Section_I_crack_UnCrack", "CrackedMomentGUI"},
    {"Ag-CompressionOnly", "ColumnSectionGUI"},
    {"Compression", "AxialLoadGUI"},
    {"P-M", "PM::MainWindow"},
    {"Slender", "Slender::MainWindow"},
    {"Ramberg-Osgood", "RambergOsgood::MainWindow"},
    {"StrandRelaxationCalculator", "CreepRelaxationApp"},
    {"StressBeam-Bridge", "PrestressedBeamApp"},
    {"Creep-Col", "CreepCalculatorGUI"},
    {"Shirnkage", "Shirnkage::MainWindow"},
    {"CheckMoment", "CheckMoment::MomentCalculatorGUI"},
    {"Shear-Beam", "ShearBeam::MainWindow"},
    {"WallFoothing", "WallFootingGUI"},
    {"ColumnFooting", "ColumnFootingGUI"},
    {"BearingWall", "BearingWallGUI"},
    {"ShearWall", "ShearWallDesignGUI"},
    {"Slab-OneWay", "OneWaySlabDesignGUI"},
    {"Joist", "JoistDesignGUI"},
    {"SlabPunchingCalc", "PunchingShearApp"},
};

}  // namespace

class CatalogWindows : public LauncherTest {
 protected:
  // Returns void because the ASSERT macros inside need it, hence the count by reference. A failed
  // ASSERT ends the walk early and leaves the count short.
  void open_every_entry(int& opened);
};

// Every entry of the catalog opened from the launcher: a built calculator shows with its bar and
// returns to the menu; one not built takes the launcher's failure box and the menu stays. All of it
// runs in the event loop, where closing the last visible window would end the program.
TEST_F(CatalogWindows, EveryEntryOpensItsCalculatorOrReportsItIsNotBuilt) {
  int opened = 0;
  // Any value but 0 serves, since 0 is what the loop returns on an ordinary quit.
  constexpr int still_running = 42;
  QTimer::singleShot(0, menu.get(), [&] {
    open_every_entry(opened);
    // The loop runs on for 100 ms after the walk, so a quit set off by closing a window takes
    // effect first and exec() returns 0 instead of 42.
    QTimer::singleShot(100, qApp, [] { QCoreApplication::exit(still_running); });
  });
  EXPECT_EQ(QCoreApplication::exec(), still_running);  // 0: a way out ended the program
  // One for each row of kBuiltWindowTypes: a row whose file name matches no catalog entry lowers
  // the count.
  EXPECT_EQ(opened, 37);
}

void CatalogWindows::open_every_entry(int& opened) {
  for (const CatalogProgram& program : catalog_programs()) {
    SCOPED_TRACE(program.name.toStdString());
    // Both branches count messages from this entry alone: exactly one if not built, none if built.
    dialogs.messages.clear();
    menu->run_program(program);
    const auto built = kBuiltWindowTypes.find(program.file_name);
    if (built == kBuiltWindowTypes.end()) {
      EXPECT_TRUE(menu->active_windows().empty());
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8("خطا در اجرای زیربرنامه"));
      EXPECT_TRUE(menu->isVisible());
      continue;
    }
    ++opened;
    ASSERT_EQ(menu->active_windows().size(), 1u);
    QMainWindow* window = menu->active_windows().front();
    // className() includes enclosing namespaces, so only the tail is compared. Rows such as
    // PM::MainWindow and Slender::MainWindow keep a qualifier to tell apart types that share a
    // name.
    EXPECT_TRUE(QString(window->metaObject()->className()).endsWith(built->second))
        << window->metaObject()->className();
    EXPECT_NE(window->findChild<TopBar*>(), nullptr);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(menu->isVisible());
    // With the menu hidden, this is the moment when no window may be left visible.
    window->findChild<TopBar*>()->close_button()->click();
    flush_deletions();
    EXPECT_TRUE(menu->active_windows().empty());
    EXPECT_TRUE(menu->isVisible());
  }
}
