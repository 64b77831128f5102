/*
 * Checks how label texts are drawn into shared page images and found again. build_label_atlas does
 * it once for a list and returns the pages with one sprite per label, in the order of the labels.
 * LabelAtlas keeps its pictures between calls to place, so a later list draws only the texts it
 * has not met, and page_changed tells whether a page needs a new upload. The tests read pixels to
 * make sure that a sprite's rectangle really holds its text.
 */
#include <gtest/gtest.h>

#include "modeller/label_atlas.h"
#include "support/qt_printers.h"

using namespace corvalen::modeller;

namespace {

// Both ends are included, so 1 to 17 gives seventeen labels.
std::vector<LabelText> beam_labels(int first, int last) {
  std::vector<LabelText> labels;
  for (int k = first; k <= last; ++k) labels.push_back({QStringLiteral("B%1").arg(k)});
  return labels;
}

// Whether a picture holds dark text on its light plate.
bool drawn(const QImage& page, const QRect& source) {
  // One pixel of each kind is enough. The plate may be partly transparent, so its alpha limit is
  // lower than that of the ink.
  bool plate = false, ink = false;
  for (int y = source.top(); y <= source.bottom(); ++y)
    for (int x = source.left(); x <= source.right(); ++x) {
      const QColor c = page.pixelColor(x, y);
      plate = plate || (c.alpha() > 100 && c.red() > 200);
      ink = ink || (c.alpha() > 200 && c.red() < 80);
    }
  return plate && ink;
}

}  // namespace

TEST(LabelAtlas, EveryLabelGetsItsOwnPictureOnAPage) {
  std::vector<LabelText> labels = beam_labels(1, 3);
  labels.push_back({"Wd = 5.00\nWL = 2.00"});
  labels.push_back({"B2"});
  labels.push_back({""});
  labels.push_back({"B2", Qt::red});
  const LabelAtlasPages atlas = build_label_atlas(labels, 12);
  ASSERT_EQ(atlas.sprites.size(), labels.size());
  ASSERT_EQ(atlas.pages.size(), 1u);
  const QImage& page = atlas.pages[0];
  // Index 4 repeats the text of index 1 and index 5 is empty, so both are checked separately
  // below. Index 6 is drawn in red, whose high red value can never count as dark ink.
  for (std::size_t k : {0u, 1u, 2u, 3u, 6u}) {
    const QRect& r = atlas.sprites[k].source;
    EXPECT_FALSE(r.isEmpty()) << k;
    EXPECT_TRUE(page.rect().contains(r)) << k;
    EXPECT_TRUE(drawn(page, r) || k == 6) << k;
  }
  EXPECT_GT(atlas.sprites[3].source.height(), atlas.sprites[0].source.height() * 3 / 2) << "two lines";
  EXPECT_EQ(atlas.sprites[4].source, atlas.sprites[1].source) << "equal labels share a picture";
  EXPECT_TRUE(atlas.sprites[5].source.isEmpty()) << "an empty text has none";
  EXPECT_NE(atlas.sprites[6].source, atlas.sprites[1].source) << "another colour is another picture";
  EXPECT_FALSE(atlas.sprites[0].source.intersects(atlas.sprites[1].source));
}

TEST(LabelAtlas, FullPagesGiveWayToNewOnes) {
  // Far more labels than a 256 pixel page can hold, which forces the atlas to open further pages.
  const std::vector<LabelText> labels = beam_labels(1, 3000);
  const LabelAtlasPages atlas = build_label_atlas(labels, 12, 1.0, 256);
  ASSERT_GT(atlas.pages.size(), 1u);
  for (const QImage& page : atlas.pages) {
    EXPECT_EQ(page.width(), 256);
    EXPECT_LE(page.height(), 256);
  }
  const LabelSprite& last = atlas.sprites.back();
  // Pages are filled in turn, so the last label ends on the newest one.
  EXPECT_EQ(last.page, static_cast<int>(atlas.pages.size()) - 1);
  EXPECT_TRUE(atlas.pages[static_cast<std::size_t>(last.page)].rect().contains(last.source));
  EXPECT_TRUE(drawn(atlas.pages[static_cast<std::size_t>(last.page)], last.source));
}

TEST(LabelAtlas, ARelabelledSceneFindsItsPicturesDrawnAlready) {
  LabelAtlas atlas;
  const std::vector<LabelSprite> first = atlas.place(beam_labels(1, 17));
  ASSERT_EQ(atlas.pages().size(), 1u);
  EXPECT_TRUE(atlas.page_changed(0));

  // B4 deleted: B5 to B17 became B4 to B16, every text drawn before.
  const std::vector<LabelSprite> after = atlas.place(beam_labels(1, 16));
  EXPECT_FALSE(atlas.page_changed(0)) << "nothing drawn, nothing to upload";
  EXPECT_EQ(after[3].source, first[3].source);
  // B17 is no longer shown, but its picture stays for later use.
  EXPECT_EQ(atlas.pictures(), 17u);

  const std::vector<LabelSprite> grown = atlas.place(beam_labels(1, 18));
  EXPECT_TRUE(atlas.page_changed(0)) << "B18 is new";
  EXPECT_EQ(atlas.pictures(), 18u);
  EXPECT_TRUE(drawn(atlas.pages()[0], grown[17].source));
  EXPECT_TRUE(drawn(atlas.pages()[0], grown[0].source)) << "what was drawn before stays";

  // Texts that keep changing never pile up.
  for (int round = 0; round < 50; ++round) atlas.place(beam_labels(1000 * round, 1000 * round + 20));
  // The rounds place 50 × 21 = 1050 labels, nearly all of them new texts. The count stays within 4
  // × 21 + 256 = 340, so pictures no longer used must be dropped.
  EXPECT_LE(atlas.pictures(), 4 * 21u + 256u);
}
