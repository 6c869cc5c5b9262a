// Prints the version resource of each program file named on the command
// line as Windows reads it, in UTF-16LE on standard output:
//   <file>
//   FileVersion=1.0.0.0 (the fixed part)    ProductVersion=1.0.0.0 (fixed)
//   <Name>=<value>  for each string of the file's first translation
// Exit code 1 when a file has no version resource.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

void Write(const std::wstring& text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(),
            static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written, nullptr);
}

std::wstring Dotted(DWORD high, DWORD low) {
  return std::to_wstring(HIWORD(high)) + L'.' + std::to_wstring(LOWORD(high)) + L'.' +
         std::to_wstring(HIWORD(low)) + L'.' + std::to_wstring(LOWORD(low));
}

bool PrintVersion(const wchar_t* file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
  if (size == 0) return false;
  std::vector<BYTE> block(size);
  if (!GetFileVersionInfoW(file, 0, size, block.data())) return false;

  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
    return false;
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  Write(std::wstring(file) + L"\nFixed FileVersion=" +
        Dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS) + L"\nFixed ProductVersion=" +
        Dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS) + L"\n");

  struct Translation {
    WORD language;
    WORD code_page;
  };
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
      length < sizeof(Translation))
    return false;
  const auto* translation = static_cast<const Translation*>(value);
  wchar_t block_name[16];
  std::swprintf(block_name, 16, L"%04X%04X", translation->language, translation->code_page);
  for (const wchar_t* name :
       {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
        L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
    const std::wstring path = std::wstring(L"\\StringFileInfo\\") + block_name + L'\\' + name;
    if (VerQueryValueW(block.data(), path.c_str(), &value, &length) && length > 0)
      Write(std::wstring(name) + L'=' + static_cast<const wchar_t*>(value) + L"\n");
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int status = 0;
  for (int i = 1; i < argc; ++i)
    if (!PrintVersion(argv[i])) status = 1;
  return status;
}
