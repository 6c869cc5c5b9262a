#include "dfcheck/core/columns.h"

#include <algorithm>
#include <vector>

#include "dfcheck/core/utf8.h"

namespace dfcheck {
namespace {

constexpr std::string_view kIndent = "  ";

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2190 && c <= 0x21FF) || c == 0x2026 ||
         (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

// Punctuation that may not begin a line, and that may not end one.
bool Closes(char32_t c) {
  return std::u32string_view(U"，。、；：）」』？！,.;:)").find(c) != std::u32string_view::npos;
}
bool Opens(char32_t c) {
  return std::u32string_view(U"（「『(").find(c) != std::u32string_view::npos;
}

// A wide character that is no punctuation: one of a run that names or says one thing.
bool IsWideLetter(char32_t c) {
  return IsWide(c) && !Closes(c) && !Opens(c) && !(c >= 0x3000 && c <= 0x303F) &&
         !(c >= 0xFF00 && c <= 0xFF0F) && !(c >= 0x2190 && c <= 0x21FF);
}

// A piece that stays whole on one line, and whether a space came before it.
struct Piece {
  std::string text;
  std::size_t columns = 0;
  bool afterSpace = false;
};

// Where the piece that begins at `at` with c ends: a quoted value or a
// 「name」 to its close, a word to a space or a wide character, a run of
// Chinese characters to punctuation or anything else.
std::size_t PieceEnd(std::string_view line, std::size_t at, char32_t c) {
  std::size_t end = at;
  NextCodePoint(line, end);
  if (c == U'"') {  // to the closing quote, past escaped ones
    for (bool escaped = false; end < line.size(); ++end) {
      if (!escaped && line[end] == '"') break;
      escaped = !escaped && line[end] == '\\';
    }
    if (end < line.size()) ++end;
  } else if (c == U'「') {
    const std::size_t close = line.find("」", end);
    if (close != std::string_view::npos) return close;  // the close glues on as punctuation
  }
  const bool wideRun = IsWideLetter(c);
  while (end < line.size()) {
    std::size_t after = end;
    const char32_t d = NextCodePoint(line, after);
    if (wideRun ? !IsWideLetter(d) : (d == U' ' || IsWide(d))) break;
    end = after;
  }
  return end;
}

// An option stays with the command or option before it: "dfcheck --undo --force".
bool StaysWith(const std::string& before, std::string_view word) {
  return word.starts_with("--") && (before.ends_with("dfcheck") || before.starts_with("--") ||
                                    before.find(" --") != std::string::npos);
}

// The line in pieces, each with the closing punctuation after it and the
// opening punctuation before it; a name's （） stays with the name.
std::vector<Piece> PiecesOf(std::string_view line) {
  std::vector<Piece> pieces;
  bool space = false, glue = false;
  for (std::size_t at = 0; at < line.size();) {
    std::size_t next = at;
    const char32_t c = NextCodePoint(line, next);
    if (c == U' ') {
      space = true;
      at = next;
      continue;
    }
    const std::size_t end = PieceEnd(line, at, c);
    const std::string_view text = line.substr(at, end - at);
    if (!pieces.empty() && space && StaysWith(pieces.back().text, text)) {
      pieces.back().text += " ";
      pieces.back().text += text;
      pieces.back().columns += 1 + ColumnsOf(text);
    } else if (!pieces.empty() && !space && (glue || Closes(c) || c == U'（' || !IsWide(c))) {
      pieces.back().text += text;
      pieces.back().columns += ColumnsOf(text);
    } else {
      pieces.push_back({std::string(text), ColumnsOf(text), space});
    }
    std::size_t last = 0;
    char32_t final = 0;
    while (last < text.size()) final = NextCodePoint(text, last);
    glue = Opens(final);
    space = false;
    at = end;
  }
  return pieces;
}

}  // namespace

std::size_t ColumnsOf(char32_t codePoint) { return IsWide(codePoint) ? 2 : 1; }

std::size_t ColumnsOf(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < text.size();) columns += ColumnsOf(NextCodePoint(text, at));
  return columns;
}

std::string Wrapped(std::string_view line, std::size_t columns) {
  const std::size_t lead = std::min(line.find_first_not_of(' '), line.size());
  const std::string indent = std::string(lead, ' ') + std::string(kIndent);
  std::string wrapped(lead, ' ');
  std::size_t used = lead;
  for (const Piece& piece : PiecesOf(line.substr(lead))) {
    const std::size_t space = piece.afterSpace && used > lead ? 1 : 0;
    if (used > indent.size() && used + space + piece.columns > columns) {
      wrapped += "\n";
      wrapped += indent;
      used = indent.size();
    } else if (space) {
      wrapped += ' ';
      ++used;
    }
    wrapped += piece.text;
    used += piece.columns;
  }
  return wrapped;
}

std::string ForConsole(std::string_view text, bool keepLast) {
  std::string lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    const bool last = end + 1 >= text.size();
    lines += keepLast && last ? std::string(line) : Wrapped(line);
    if (end < text.size()) lines += '\n';
    at = end + 1;
  }
  return lines;
}

}  // namespace dfcheck
