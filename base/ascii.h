// ASCII letters and digits, by their byte values alone: never by the locale.
#pragma once

// A to Z become a to z; every other byte stays as it is.
constexpr char FoldCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The bytes 48 to 57 only: no sign, no other digit forms.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
