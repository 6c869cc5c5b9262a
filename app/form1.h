// The main window: the instruction and the one button that runs the check.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TWindowOwner& owner);

  TLabel* Label1 = nullptr;
  TButton* Button1 = nullptr;
  void Button1Click(TControl& Sender);
};

extern TForm1* Form1;
