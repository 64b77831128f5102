/*
 * Runs open_drawing with a dialog whose constructor throws, once for each language, and checks the
 * single message that RecordingDialogs collects. The context is given only a language and a road
 * built over the table frame's own texts.
 */
#include "frame/table_frame_gui.h"

#include <QDialog>
#include <gtest/gtest.h>
#include <stdexcept>

#include "base/table_frame_texts.h"
#include "base/text_pairs.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;

namespace {

struct Values {
  double b = 0;
};

// A drawing dialog that cannot be built.
class BrokenDialog : public QDialog {
 public:
  BrokenDialog(QWidget*, const Values&, Language) { throw std::runtime_error("no room for the view"); }
};

// Fills the compute slot table_calculator asks for. The test never calculates; it hands
// open_drawing an empty result directly.
Outcome<TabulatedResult<Values>> nothing(const Values&, Language) { return TabulatedResult<Values>{}; }

}  // namespace

// A drawing that cannot be opened is reported in the window's language; nothing else happens.
TEST(TableFrameView, ADialogThatCannotBeBuiltIsReported) {
  corvalen::testing::RecordingDialogs dialogs;
  const TextsTable texts = texts_of([](const TextPairs& both) { add_table_frame_texts(both); });
  const CalculationRoad road = make_road(table_calculator(CatalogEntry{"Test", "View"}, texts, &nothing, {}));
  for (Language language : {Language::fa, Language::en}) {
    // The recorder outlives both passes, so without this the second one would count two messages.
    dialogs.messages.clear();
    ViewContext context;
    context.language = language;
    context.road = &road;
    open_drawing<BrokenDialog, Values>(TabulatedResult<Values>{}, context);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
    EXPECT_EQ(dialogs.messages[0].title, language == Language::en ? "Error" : QString::fromUtf8("خطا"));
    // Only the lead-in is translated; the exception's what() follows it unchanged in both
    // languages.
    EXPECT_EQ(dialogs.messages[0].text, language == Language::en
                                            ? "Could not open view: no room for the view"
                                            : QString::fromUtf8("خطا در باز کردن نما: no room for the view"));
  }
}
