/*
 * Checks the step from a parsed form description to a typed FormModel. ReadFormModel gets the
 * text, the class the form must have and the names the form publishes. One test reads the
 * program's real description, one a minimal text for the defaults, and one a table of texts that
 * parse but do not fit the form.
 */
#include "ui/model/form_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// The kind counts as well as the name: Label1 may be neither a TButton nor the target of OnClick,
// although the name is in the list.
constexpr PublishedName kForm1Names[] = {
    {"Label1", PublishedKind::Label},
    {"Button1", PublishedKind::Button},
    {"Button1Click", PublishedKind::Handler},
};

std::string ProgramsDescription() {
  // Binary mode hands the parser the bytes as they are in the file. A file that cannot be opened
  // gives an empty text, which the parser rejects.
  std::ifstream file(DFC_FORM1_DESCRIPTION, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FormModel, ReadsTheMainWindowsDescription) {
  const FormModel form = ReadFormModel(ProgramsDescription(), "TForm1", kForm1Names);
  EXPECT_EQ(form.name, "Form1");
  // A Box is left, top, width and height, not two corners.
  EXPECT_EQ(form.bounds, (Box{270, 161, 451, 265}));
  EXPECT_EQ(form.caption, "雲杉工坊檢測日期格式用");
  // The flag tells a system colour, given by its index, from a plain colour value such as this
  // one.
  EXPECT_EQ(form.color, (TColor{false, 0xC0C0C0}));
  EXPECT_EQ(form.font.Height, -16);
  EXPECT_EQ(form.font.Name, "MS Sans Serif");
  EXPECT_EQ(form.font.Color, (TColor{true, 8}));  // COLOR_WINDOWTEXT
  EXPECT_TRUE(form.desktopCentre);
  EXPECT_TRUE(form.scaled);
  EXPECT_EQ(form.pixelsPerInch, 96);
  EXPECT_EQ(form.textHeight, 20);

  ASSERT_EQ(form.controls.size(), 2u);
  const ControlModel& label = form.controls[0];
  EXPECT_EQ(label.kind, ControlClass::Label);
  EXPECT_EQ(label.name, "Label1");
  EXPECT_EQ(label.bounds, (Box{144, 64, 169, 20}));
  // The label sets no font and so follows the form's, while the button below names its own.
  EXPECT_TRUE(label.parentFont);
  const ControlModel& button = form.controls[1];
  EXPECT_EQ(button.kind, ControlClass::Button);
  EXPECT_EQ(button.bounds, (Box{144, 96, 153, 41}));
  EXPECT_EQ(button.caption, "yyyy/mm/dd");
  EXPECT_FALSE(button.parentFont);
  EXPECT_EQ(button.font.Name, "標楷體");
  EXPECT_EQ(button.font.Height, -16);
  EXPECT_EQ(button.onClick, "Button1Click");
}

// One font property is enough to give the button a font of its own, and it leaves the form's font
// at its default.
TEST(FormModel, KeepsTheDefaultsOfWhatTheDescriptionLeavesOut) {
  constexpr PublishedName kNames[] = {{"B", PublishedKind::Button}};
  const FormModel form =
      ReadFormModel("Form1: TForm1 { B: TButton { Font.Height = -9 } }", "TForm1", kNames);
  EXPECT_FALSE(form.desktopCentre);
  EXPECT_EQ(form.font, TFont{});
  ASSERT_EQ(form.controls.size(), 1u);
  EXPECT_FALSE(form.controls[0].parentFont);  // a font of its own
  EXPECT_TRUE(form.controls[0].onClick.empty());
}

TEST(FormModel, RejectsWhatDoesNotFitTheFormNamingTheLine) {
  const struct {
    const char* text;
    const char* message;
  } kCases[] = {
      {"Form1: TForm2 {}", "line 1: Form1 is a TForm2, not a TForm1"},
      {"Form1: TForm1 {\n Left = \"x\"\n}", "line 2: Left needs a number"},
      {"Form1: TForm1 {\n Shape = 1\n}", "line 2: Form1 has no property Shape"},
      {"Form1: TForm1 {\n Color = clPurple\n}", "line 2: Color needs a known value, not clPurple"},
      {"Form1: TForm1 {\n Font.Style = fsBold\n}", "line 2: Font.Style needs a set"},
      {"Form1: TForm1 {\n Font.Style = [fsWide]\n}",
       "line 2: Font.Style needs font styles, not fsWide"},
      {"Form1: TForm1 {\n Scaled = 1\n}", "line 2: Scaled needs an identifier"},
      {"Form1: TForm1 {\n Memo1: TMemo {}\n}", "line 2: Memo1 is of an unknown class TMemo"},
      {"Form1: TForm1 {\n Label1: TLabel {\n  AutoSize = True\n }\n}",
       "line 3: AutoSize needs False"},
      {"Form1: TForm1 {\n Label1: TLabel {\n  Font.Height = 1\n }\n}",
       "line 3: Label1 has no property Font.Height"},
      {"Form1: TForm1 {\n Button1: TButton {\n  OnClick = Button2Click\n }\n}",
       "line 3: OnClick needs a handler of the form"},
      {"Form1: TForm1 {\n Button1: TButton {\n  OnClick = Label1\n }\n}",
       "line 3: OnClick needs a handler of the form"},
      {"Form1: TForm1 {\n Button1: TButton {\n  Label1: TLabel {}\n }\n}",
       "line 2: Button1 cannot hold controls"},
      {"Form1: TForm1 {\n Label2: TLabel {}\n}", "line 2: Label2 is no field of Form1"},
      {"Form1: TForm1 {\n Label1: TButton {}\n}", "line 2: Label1 is no field of Form1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      ReadFormModel(c.text, "TForm1", kForm1Names);
      ADD_FAILURE() << "read without an error";
    } catch (const EFormDescriptionError& e) {
      // The whole message is compared, so a change of wording in the reader needs a change here.
      EXPECT_EQ(e.Message(), std::string("Form description, ") + c.message);
    }
  }
}

}  // namespace
