// The keyboard's state as the message being handled left it.
#pragma once

struct HeldModifiers {
  bool shift, control, alt;
  bool Any() const { return shift || control || alt; }
};

HeldModifiers ModifiersHeld();
