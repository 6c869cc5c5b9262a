/*
 * Turns the text of a form into a tree of objects by recursive descent. One position moves forward
 * through the text; each rule reads its own part and leaves the position just behind it. Blanks
 * and comments are skipped before a token, and lines are counted there. The first error ends the
 * reading with an exception that carries the current line, so no partial tree is returned.
 */
#include "ui/model/form_description.h"

#include <cctype>
#include <limits>
#include <string>

#include "base/ascii.h"

namespace {

// Holds a view of the text, not a copy, so the text must outlive the parser; the tree it returns
// owns its strings.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  FormObject ParseDocument() {
    SkipBlanks();
    FormObject root = ParseObject(ReadName());
    SkipBlanks();
    if (!AtEnd()) Fail("text after the end of " + root.name);
    return root;
  }

 private:
  // Called with the object's name already read; reads ": Class { ... }".
  FormObject ParseObject(std::string name) {
    FormObject object;
    object.line = line_;
    object.name = std::move(name);
    Expect(':');
    object.className = ReadName();
    Expect('{');
    for (;;) {
      SkipBlanks();
      if (AtEnd()) Fail("missing } for " + object.name);
      if (Peek() == '}') break;
      // Taken before the value is read, since the value may stand on a later line.
      const int line = line_;
      std::string member = ReadName();
      SkipBlanks();
      // A child and a property both begin with a name, so the name is read first and the character
      // behind it decides: ':' opens a child, anything else must be '='.
      if (Peek() == ':') {
        object.children.push_back(ParseObject(std::move(member)));
      } else {
        Expect('=');
        object.properties.push_back({std::move(member), ParseValue(), line});
      }
    }
    ++pos_;
    return object;
  }

  FormValue ParseValue() {
    SkipBlanks();
    FormValue value;
    const char c = Peek();
    if (c == '"') {
      value.kind = FormValue::Kind::String;
      value.text = ReadString();
    } else if (c == '[') {
      value.kind = FormValue::Kind::Set;
      ++pos_;
      SkipBlanks();
      if (Peek() != ']') {
        // A set may be empty, but a name must follow each comma: [fsBold,] fails.
        do value.items.push_back(ReadName());
        while (Accept(','));
      }
      Expect(']');
    } else if (c == '-' || IsDigit(c)) {
      value.kind = FormValue::Kind::Integer;
      value.integer = ReadInteger();
    } else {
      value.kind = FormValue::Kind::Identifier;
      value.text = ReadName();
    }
    return value;
  }

  // A name, or a dotted path of names such as Font.Height.
  std::string ReadName() {
    SkipBlanks();
    const std::size_t start = pos_;
    while (!AtEnd() && (IsNameChar(Peek()) || (Peek() == '.' && pos_ > start))) ++pos_;
    // The first test also guards the second: at the end of the text pos_ equals start, and
    // text_[start] is not read.
    if (pos_ == start || IsDigit(text_[start])) Fail("a name expected");
    if (text_[pos_ - 1] == '.') Fail("a name expected after .");
    return std::string(text_.substr(start, pos_ - start));
  }

  int ReadInteger() {
    const bool negative = Accept('-');
    if (AtEnd() || !IsDigit(Peek())) Fail("a number expected");
    long long magnitude = 0;
    while (!AtEnd() && IsDigit(Peek())) {
      magnitude = magnitude * 10 + (Peek() - '0');
      // Checked after each digit, so magnitude stays far below the limit of a long long. The sign
      // is applied later, so -2147483647 is the lowest number accepted.
      if (magnitude > std::numeric_limits<int>::max()) Fail("number out of range");
      ++pos_;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
  }

  std::string ReadString() {
    ++pos_;  // the opening quote
    std::string text;
    for (;;) {
      // A string ends on the line it starts on. This also keeps line_ right, as only SkipBlanks
      // advances it.
      if (AtEnd() || Peek() == '\n') Fail("missing \" at the end of a string");
      char c = text_[pos_++];
      if (c == '"') return text;
      if (c == '\\') {
        if (AtEnd() || (Peek() != '"' && Peek() != '\\')) Fail("unknown escape in a string");
        c = text_[pos_++];
      }
      text += c;
    }
  }

  // A comment is skipped up to its '\n', which the next turn of the loop takes, so that line is
  // counted once.
  void SkipBlanks() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (text_.substr(pos_, 2) == "//") {
        while (!AtEnd() && Peek() != '\n') ++pos_;
      } else {
        return;
      }
    }
  }

  bool Accept(char c) {
    SkipBlanks();
    if (AtEnd() || Peek() != c) return false;
    ++pos_;
    return true;
  }

  void Expect(char c) {
    if (!Accept(c)) Fail(std::string("'") + c + "' expected");
  }

  [[noreturn]] void Fail(const std::string& what) const { ThrowDescriptionError(line_, what); }

  static bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  // NUL at the end, which no rule takes.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

void ThrowDescriptionError(int line, std::string_view what) {
  throw EFormDescriptionError("Form description, line " + std::to_string(line) + ": " +
                              std::string(what));
}

FormObject ParseFormDescription(std::string_view text) { return Parser(text).ParseDocument(); }
