// The main window: the instruction and the one button that runs the check.
#pragma once

#include "platform/platform.h"
#include "settings/settings_load.h"
#include "ui/controls.h"
#include "ui/form.h"

class TForm1 : public TForm {
 public:
  // Each press checks records as they then stand, asking system what the
  // check needs of it.
  TForm1(TWindowOwner& owner, platform::Platform& system, const TLoadedRecords& records);

  TLabel* Label1 = nullptr;
  TButton* Button1 = nullptr;
  void Button1Click(TControl& Sender);

 private:
  platform::Platform& system_;
  const TLoadedRecords& records_;
};

extern TForm1* Form1;
