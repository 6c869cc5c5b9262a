/*
 * Checks the parser that turns the text of a form description into a tree of FormObject. Good
 * texts are compared by names, kinds of value, order and line numbers. Malformed ones must raise
 * EFormDescriptionError with the line at fault. The parser knows no classes or properties, so
 * made-up names such as F and T pass here.
 */
#include "ui/model/form_description.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A dotted name such as Font.Height stays one property name, and comments may stand on a line of
// their own or after a value.
TEST(FormDescription, ReadsNestedObjectsAndEveryKindOfValue) {
  const FormObject form = ParseFormDescription(
      "// the main window\n"
      "Form1: TForm1 {\n"
      "  Left = 270\n"
      "  Font.Height = -16\n"
      "  Caption = \"\xE9\x9B\xB2 \\\"quoted\\\" \\\\\"  // a comment\n"
      "  Color = clSilver\n"
      "  Font.Style = [fsBold, fsItalic]\n"
      "  Empty.Style = []\n"
      "  Button1: TButton {\n"
      "    OnClick = Button1Click\n"
      "  }\n"
      "}\n");
  EXPECT_EQ(form.name, "Form1");
  EXPECT_EQ(form.className, "TForm1");
  ASSERT_EQ(form.properties.size(), 6u);

  EXPECT_EQ(form.properties[0].name, "Left");
  EXPECT_EQ(form.properties[0].value.kind, FormValue::Kind::Integer);
  EXPECT_EQ(form.properties[0].value.integer, 270);
  EXPECT_EQ(form.properties[1].name, "Font.Height");
  EXPECT_EQ(form.properties[1].value.integer, -16);
  EXPECT_EQ(form.properties[2].value.kind, FormValue::Kind::String);
  // Inside quotes a backslash gives the quote or backslash that follows it, and bytes above 0x7F
  // come through unchanged.
  EXPECT_EQ(form.properties[2].value.text, "\xE9\x9B\xB2 \"quoted\" \\");
  EXPECT_EQ(form.properties[2].line, 5);
  EXPECT_EQ(form.properties[3].value.kind, FormValue::Kind::Identifier);
  EXPECT_EQ(form.properties[3].value.text, "clSilver");
  EXPECT_EQ(form.properties[4].value.kind, FormValue::Kind::Set);
  EXPECT_EQ(form.properties[4].value.items, (std::vector<std::string>{"fsBold", "fsItalic"}));
  EXPECT_TRUE(form.properties[5].value.items.empty());

  ASSERT_EQ(form.children.size(), 1u);
  const FormObject& button = form.children[0];
  EXPECT_EQ(button.name, "Button1");
  EXPECT_EQ(button.className, "TButton");
  EXPECT_EQ(button.line, 9);
  ASSERT_EQ(button.properties.size(), 1u);
  EXPECT_EQ(button.properties[0].value.text, "Button1Click");
}

// Properties need no line break between them, and they are not sorted by name.
TEST(FormDescription, KeepsTheWrittenOrderOfProperties) {
  const FormObject form = ParseFormDescription("F: T { B = 1 A = 2 C = 3 }");
  ASSERT_EQ(form.properties.size(), 3u);
  EXPECT_EQ(form.properties[0].name, "B");
  EXPECT_EQ(form.properties[1].name, "A");
  EXPECT_EQ(form.properties[2].name, "C");
}

TEST(FormDescription, RejectsMalformedTextNamingTheLine) {
  const struct {
    const char* text;
    const char* line;
  } kCases[] = {
      {"", "line 1:"},
      {"Form1 TForm1 {}", "line 1:"},
      {"Form1: TForm1 {\n  Left 270\n}", "line 2:"},
      {"Form1: TForm1 {\n  Left = 270\n", "line 3:"},
      {"Form1: TForm1 {\n Caption = \"open\n}", "line 2:"},
      {"Form1: TForm1 {\n Caption = \"bad \\n escape\"\n}", "line 2:"},
      {"Form1: TForm1 {\n Left = -\n}", "line 2:"},
      {"Form1: TForm1 {\n Left = 99999999999\n}", "line 2:"},
      {"Form1: TForm1 {\n Font. = 1\n}", "line 2:"},
      {"Form1: TForm1 {\n Style = [a b]\n}", "line 2:"},
      {"Form1: TForm1 {}\nForm2: TForm2 {}", "line 2:"},
      {"1Form: TForm1 {}", "line 1:"},
      {"Form1: TForm1 {\n Left", "line 2:"},  // the text ends after a name
      {"Form1: TForm1 {\n Left =", "line 2:"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      ParseFormDescription(c.text);
      ADD_FAILURE() << "read without an error";
    } catch (const EFormDescriptionError& e) {
      EXPECT_NE(e.Message().find(c.line), std::string::npos) << e.Message();
    }
  }
}

}  // namespace
