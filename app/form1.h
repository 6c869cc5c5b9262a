// The main window: the instruction and the one button that runs the check.
#pragma once

#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/form.h"

class TForm1 : public TForm {
 public:
  // Each press checks the program's records, asking system what the check needs of it.
  TForm1(TWindowOwner& owner, platform::Platform& system);

  TLabel* Label1 = nullptr;
  TButton* Button1 = nullptr;
  void Button1Click(TControl& Sender);

 private:
  platform::Platform& system_;
};

extern TForm1* Form1;
