// One line of JSON in plain ASCII: every character outside printable ASCII
// is written as a \u escape, so that no code page can garble it.
//   JsonWriter json; json.BeginObject(); json.Key("a"); json.String("無"); json.EndObject();
//   json.Text() == R"({"a":"\u7121"})"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dfcheck {

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);
  // text is UTF-8; a malformed byte is written as U+FFFD.
  void String(std::string_view text);
  void Number(std::int64_t value);
  void Bool(bool value);
  void Null();
  // A key and its value.
  void StringMember(std::string_view key, std::string_view text);
  void NumberMember(std::string_view key, std::int64_t value);
  void BoolMember(std::string_view key, bool value);

  const std::string& Text() const { return text_; }

 private:
  void BeforeValue();
  // An object or an array, opened or closed by its bracket.
  void Open(char bracket);
  void Close(char bracket);
  void Escaped(std::string_view text);

  std::string text_;
  std::vector<bool> first_;  // per open object or array: no member written yet
  bool afterKey_ = false;
};

}  // namespace dfcheck
