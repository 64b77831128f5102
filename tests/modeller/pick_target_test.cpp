/*
 * Checks how a point on the 3D model is turned into the record to delete and the texts that ask
 * about it. The tests fill records, hand them to find_pick_target with the slab thickness and a
 * point, and pass the target found to pick_texts. The slab lies between z = 0 and its thickness,
 * so columns and capitals under it have negative z.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "modeller/model_fixture.h"
#include "modeller/pick_target.h"
#include "support/qt_printers.h"

using namespace corvalen::modeller;
using namespace corvalen::modeller::testing;

namespace {

ModelState auto_beams_model() {
  GeometryInputs in;
  in.auto_beams = true;
  return built_state(in);
}

}  // namespace

TEST(PickTarget, ThePickedBeamIsAskedAboutByLabelAndStart) {
  const ModelState state = auto_beams_model();
  // The top face of the beam along X on Y line 2 in the first span.
  const std::optional<PickTarget> target = find_pick_target(state.records, 0.2, {2.5, 4.1, 0.2});
  ASSERT_TRUE(target);
  EXPECT_EQ(target->kind, PickKind::beam);
  // Indexes count from 0 and labels from 1, so index 3 is B4. The question gives the beam's start
  // corner, y = 3.80, not its line at y = 4.
  EXPECT_EQ(target->index, 3u);
  EXPECT_EQ(target->id, state.records.beams[3].id);
  const PickTexts texts = pick_texts(state.records, *target);
  EXPECT_EQ(texts.title, "Delete Beam");
  EXPECT_EQ(texts.question, "Delete beam B4 at (0.00, 3.80)?");
  EXPECT_EQ(texts.deleted, "Beam deleted. Click on another beam to delete.");

  // A surface point computed a rounding error above the face still lands on it.
  EXPECT_TRUE(find_pick_target(state.records, 0.2, {2.5, 4.1, 0.2 + 1e-9}));
  EXPECT_FALSE(find_pick_target(state.records, 0.2, {2.5, 2.0, 0.2})) << "a slab's top face away from every beam";
  // Together with the 1e-9 case this brackets the tolerance: at least 1e-9 m, less than 1e-3 m.
  EXPECT_FALSE(find_pick_target(state.records, 0.2, {2.5, 4.1, 0.2 + 1e-3})) << "above the beam";
}

TEST(PickTarget, ColumnsComeBeforeCapitalsAndEachKnowsItsSide) {
  ModelRecords records;
  records.add_capital(capital_at(5, 4));
  records.add_column(column_at(5, 4, SlabPosition::below));
  records.add_column(column_at(5, 4, SlabPosition::above));
  const double t = 0.25;

  const auto under = find_pick_target(records, t, {5.1, 4.0, -0.1});
  ASSERT_TRUE(under) << "inside both the column's and the capital's box";
  EXPECT_EQ(under->kind, PickKind::column);
  // An index counts within the target's own kind, so the capital added first does not shift it.
  EXPECT_EQ(under->index, 0u);
  const PickTexts texts = pick_texts(records, *under);
  EXPECT_EQ(texts.title, "Delete Column");
  EXPECT_EQ(texts.question, "Delete column C1-B at (5.00, 4.00)?");
  EXPECT_EQ(texts.deleted, "Column deleted. Click on another column to delete.");

  const auto over = find_pick_target(records, t, {5.0, 4.0, 1.0});
  ASSERT_TRUE(over);
  EXPECT_EQ(over->index, 1u) << "the column on top of the slab";

  // x = 5.4 is past the column's side at 5.15 but inside the capital's at 5.5.
  const auto capital = find_pick_target(records, t, {5.4, 3.6, -0.3});
  ASSERT_TRUE(capital) << "the capital's lower face, outside the column";
  EXPECT_EQ(capital->kind, PickKind::capital);
  EXPECT_EQ(pick_texts(records, *capital).question, "Delete capital CP1 at (5.00, 4.00)?");
  EXPECT_EQ(pick_texts(records, *capital).deleted, "Capital deleted. Click on another capital to delete.");

  EXPECT_FALSE(find_pick_target(records, t, {std::nan(""), 4.0, 0.0})) << "no point, no record";
}
