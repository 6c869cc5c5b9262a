#include "dfcheck/json_writer.h"

#include "dfcheck/utf8.h"

namespace {

void AppendUnicodeEscape(std::string& text, unsigned unit) {
  static constexpr char kHex[] = "0123456789abcdef";
  text += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(unit >> shift) & 0xF];
}

}  // namespace

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) text_ += ',';
    first_.back() = false;
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  first_.push_back(true);
}

void JsonWriter::EndObject() {
  first_.pop_back();
  text_ += '}';
}

void JsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  first_.push_back(true);
}

void JsonWriter::EndArray() {
  first_.pop_back();
  text_ += ']';
}

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  Escaped(name);
  text_ += ':';
  afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  Escaped(text);
}

void JsonWriter::Number(std::int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
}

void JsonWriter::Escaped(std::string_view text) {
  text_ += '"';
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = NextCodePoint(text, pos);
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      text_ += static_cast<char>(c);
    } else if (c < 0x10000) {
      AppendUnicodeEscape(text_, static_cast<unsigned>(c));
    } else {  // a surrogate pair
      const char32_t offset = c - 0x10000;
      AppendUnicodeEscape(text_, 0xD800 + static_cast<unsigned>(offset >> 10));
      AppendUnicodeEscape(text_, 0xDC00 + static_cast<unsigned>(offset & 0x3FF));
    }
  }
  text_ += '"';
}
