/*
 * Goes through the program catalog, picks out four anchorage and splice entries by name, and
 * builds each window through the factory registered under the entry's folder and file name. The
 * window must be a StandardFrame with the scrolling two-panel layout, seven columns and the same
 * folder path as its catalog entry.
 */
#include <QMainWindow>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

#include "catalog/catalog.h"
#include "catalog/window_registry_gui.h"
#include "frame/standard_frame_gui.h"
#include "support/qt_printers.h"

using namespace corvalen;

// The launcher finds the anchorage and splice windows by their catalog entries.
TEST(AnchorageCatalog, EveryEntryOpensItsWindowInTheTwoPanelLayout) {
  const QStringList names = {"development length-9-21-3-2", "development length(Ldc)-9-21-3-8-1",
                             "development length(Ldh-Hook)-9-21-3-3", "Overlap BarSplices9-21-4-2And9-21-4-5"};
  // Counts the matches, because a name absent from the catalog would otherwise skip its checks and
  // pass unnoticed.
  int found = 0;
  for (const CatalogProgram& program : catalog_programs()) {
    if (!names.contains(program.name)) continue;
    ++found;
    const WindowFactory* factory = find_window(program.folder_path, program.file_name);
    ASSERT_NE(factory, nullptr) << program.name.toStdString();
    std::unique_ptr<QMainWindow> window((*factory)());
    auto* frame = dynamic_cast<StandardFrame*>(window.get());
    ASSERT_NE(frame, nullptr) << program.name.toStdString();
    EXPECT_TRUE(frame->layout_spec().layout == FrameLayout::scrolling_two_panel);
    EXPECT_EQ(QString::fromUtf8(frame->road().entry().folder_path), program.folder_path);
    EXPECT_EQ(frame->results_table()->columnCount(), 7);
  }
  EXPECT_EQ(found, names.size());
}
