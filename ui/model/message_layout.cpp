/*
 * Computes the boxes of a message dialog from the text's size and the font's average character
 * size. Margins, gaps and the button grow with the font, while the icon keeps its fixed size.
 */
#include "ui/model/message_layout.h"

#include <algorithm>

#include "ui/model/scaling.h"

namespace {

constexpr int kIconSize = 32;

// Dialog units: a quarter of the average character width across, an eighth
// of the character height down.
int Across(int units, int baseX) { return ScaleBy(units, baseX, 4); }
int Down(int units, int baseY) { return ScaleBy(units, baseY, 8); }

}  // namespace

MessageLayout LayOutMessageDialog(int textWidth, int textHeight, int baseX, int baseY) {
  const int marginX = Across(8, baseX);
  const int marginY = Down(8, baseY);
  const int iconGap = Across(10, baseX);
  const int buttonGap = Down(10, baseY);

  MessageLayout layout;
  layout.icon = {marginX, marginY, kIconSize, kIconSize};
  layout.text = {marginX + kIconSize + iconGap, marginY, textWidth, textHeight};
  const int blockWidth = kIconSize + iconGap + textWidth;
  // A text lower than the icon still takes the icon's height, so the button clears both.
  const int blockHeight = std::max(kIconSize, textHeight);

  layout.button.width = Across(50, baseX);
  layout.button.height = Down(14, baseY);
  // With baseX 6 and a text 100 wide, the block is 32 + 15 + 100 = 147 against a button of 75, so
  // the client area is 147 + 24 = 171 wide and the button starts at 48.
  layout.clientWidth = std::max(blockWidth, layout.button.width) + 2 * marginX;
  layout.clientHeight = blockHeight + buttonGap + layout.button.height + 2 * marginY;
  layout.button.x = (layout.clientWidth - layout.button.width) / 2;
  layout.button.y = marginY + blockHeight + buttonGap;
  return layout;
}
