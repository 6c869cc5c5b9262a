/*
 * Checks the text that JsonWriter builds: how the bytes of a string are escaped, and where commas
 * and colons go between values. The tests drive a new writer through its calls and compare the
 * whole of Text().
 */
#include "dfcheck/core/json_writer.h"

#include <gtest/gtest.h>

namespace {

using dfcheck::JsonWriter;

std::string StringJson(const std::string& text) {
  JsonWriter json;
  json.String(text);
  return json.Text();
}

TEST(JsonWriter, EscapesEverythingOutsidePrintableAscii) {
  const struct {
    std::string text, expected;
  } kCases[] = {
      {"plain / text", R"("plain / text")"},
      {"quote \" backslash \\", R"("quote \" backslash \\")"},
      {"line\nend\r\ttab", R"("line\u000aend\u000d\u0009tab")"},
      {std::string("nul\0byte", 8), R"("nul\u0000byte")"},
      {"\x7F", R"("\u007f")"},
      {"yyyy/mm/dd \xE7\x84\xA1\xE6\xB3\x95", R"("yyyy/mm/dd \u7121\u6cd5")"},  // 無法
      {"\xE2\x80\x8F", R"("\u200f")"},                                          // RLM
      {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},                                // U+1F600
      {"\xFF", R"("\ufffd")"},                                                  // not UTF-8
      {"\xC0\xAF", R"("\ufffd\ufffd")"},                                        // overlong "/"
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},                              // a surrogate
      {"\xE7\x84", R"("\ufffd\ufffd")"},                                        // cut short
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(StringJson(c.text), c.expected);
  }
}

// The calls never mention a comma; the writer must place them itself, also after a nested array
// closes.
TEST(JsonWriter, SeparatesMembersAndElements) {
  JsonWriter json;
  json.BeginObject();
  json.Key("a");
  json.Number(-1);
  json.Key("b");
  json.BeginArray();
  json.Bool(true);
  json.Null();
  json.BeginObject();
  json.EndObject();
  json.EndArray();
  json.Key("c");
  json.String("");
  json.EndObject();
  EXPECT_EQ(json.Text(), R"({"a":-1,"b":[true,null,{}],"c":""})");
}

}  // namespace
