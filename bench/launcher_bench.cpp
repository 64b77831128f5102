#include <benchmark/benchmark.h>

#include <QApplication>

#include "catalog/catalog.h"
#include "launcher/launcher_app_gui.h"
#include "launcher/main_menu_gui.h"

namespace {

void flush() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Building the launcher window on the catalog and showing its root page, themed.
void BM_BuildAndShowMenu(benchmark::State& state) {
  corvalen::prepare_launcher_application(*qApp);
  for (auto _ : state) {
    corvalen::MainMenu menu;
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(menu.page_cards().size());
  }
  flush();
}
BENCHMARK(BM_BuildAndShowMenu)->Unit(benchmark::kMillisecond);

// One search over the whole catalog.
void BM_SearchCatalog(benchmark::State& state) {
  const corvalen::CatalogFolder& root = corvalen::folder_structure();
  for (auto _ : state) {
    corvalen::CatalogFolder result = corvalen::search_catalog(root, QStringLiteral("shear"));
    benchmark::DoNotOptimize(result.programs.size());
  }
}
BENCHMARK(BM_SearchCatalog)->Unit(benchmark::kMicrosecond);

// One search as the user sees it: the result page built and shown in place of the last one.
void BM_ShowSearchPage(benchmark::State& state) {
  corvalen::prepare_launcher_application(*qApp);
  corvalen::MainMenu menu;
  for (auto _ : state) {
    menu.filter_programs(QStringLiteral("shear"));
    flush();
  }
}
BENCHMARK(BM_ShowSearchPage)->Unit(benchmark::kMillisecond);

}  // namespace
