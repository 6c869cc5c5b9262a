#include "app/form1.h"

#include "app/result_dialog.h"
#include "check/date_check.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TWindowOwner& owner, platform::Platform& system, const TLoadedRecords& records)
    : TForm(owner), system_(system), records_(records) {
  ReadDescription("TForm1", {{"Label1", Label1},
                             {"Button1", Button1},
                             {"Button1Click", [this](TControl& sender) { Button1Click(sender); }}});
}

// An exception from showing either outcome goes to the application's
// error report: the settings were read fine, so it is not the Error outcome.
void TForm1::Button1Click(TControl&) {
  ShowResultDialog(CheckDateFormat(system_, records_.Records()), Owner());
}
