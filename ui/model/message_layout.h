// The outline of a message dialog: the icon at the top left inside the
// margins, the text beside it with its top level with the icon's, the
// button centred below both, and the client area sized to fit.
#pragma once

#include "ui/model/box.h"

struct MessageLayout {
  Box icon, text, button;
  int clientWidth = 0, clientHeight = 0;
};

// textWidth, textHeight: the wrapped text's extent. baseX, baseY: the font's
// average character width and height, from which margins, gaps and the
// button's size follow.
MessageLayout LayOutMessageDialog(int textWidth, int textHeight, int baseX, int baseY);
