#include "app/form1.h"

#include "app/result_dialog.h"
#include "check/date_check.h"

TForm1* Form1 = nullptr;

namespace {

const TPublished<TForm1> kPublished[] = {
    {"Label1", &TForm1::Label1},
    {"Button1", &TForm1::Button1},
    {"Button1Click", &TForm1::Button1Click},
};

}  // namespace

TForm1::TForm1() { ReadDescription<TForm1>("TForm1", kPublished); }

// An exception from showing either outcome goes to the application's
// error report: the settings were read fine, so it is not the Error outcome.
void TForm1::Button1Click(TControl&) { ShowResultDialog(CheckDateFormat()); }
