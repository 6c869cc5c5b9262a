#include "ui/model/message_layout.h"

#include <gtest/gtest.h>

namespace {

// The message font's base units at 96 pixels per inch under zh-TW.
constexpr int kBaseX = 6, kBaseY = 16;

TEST(MessageLayout, PutsTheTextBesideTheIconAndTheButtonCentredBelow) {
  const MessageLayout layout = LayOutMessageDialog(116, 16, kBaseX, kBaseY);
  EXPECT_EQ(layout.icon.width, 32);
  EXPECT_EQ(layout.text.y, layout.icon.y);
  EXPECT_GT(layout.text.x, layout.icon.x + layout.icon.width);
  // The icon is taller than one line: the button clears the icon.
  EXPECT_GT(layout.button.y, layout.icon.y + layout.icon.height);
  EXPECT_EQ(layout.button.x * 2 + layout.button.width, layout.clientWidth);
  EXPECT_EQ(layout.clientWidth - (layout.text.x + layout.text.width), layout.icon.x);
  EXPECT_EQ(layout.clientHeight - (layout.button.y + layout.button.height), layout.icon.y);
}

TEST(MessageLayout, GrowsDownForTallTextAndKeepsTheButtonWidthForShortText) {
  const MessageLayout tall = LayOutMessageDialog(116, 160, kBaseX, kBaseY);
  EXPECT_GT(tall.button.y, tall.text.y + tall.text.height);

  const MessageLayout narrow = LayOutMessageDialog(1, 16, kBaseX, kBaseY);
  EXPECT_EQ(narrow.clientWidth, narrow.button.width + 2 * narrow.icon.x);
}

}  // namespace
