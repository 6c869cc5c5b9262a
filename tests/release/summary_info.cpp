// Prints the summary information of each MSI package named on the command
// line as Windows Installer reads it (MsiSummaryInfoGetPropertyW), in
// UTF-16LE on standard output:
//   <file>
//   Codepage=950
//   Author=<text>    and likewise Subject, Comments, Template, Revision
// Exit code 1 when a package or one of these properties cannot be read.
#include <windows.h>

#include <msi.h>
#include <msiquery.h>
#include <wtypes.h>

#include <string>
#include <vector>

namespace {

void Write(const std::wstring& text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(),
            static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written, nullptr);
}

// Property identifiers of the summary information stream.
constexpr UINT kCodepage = 1, kSubject = 3, kAuthor = 4, kComments = 6, kTemplate = 7,
               kRevision = 9;

bool PrintText(MSIHANDLE summary, const wchar_t* name, UINT property) {
  UINT type = 0;
  INT number = 0;
  FILETIME time{};
  wchar_t empty[1] = L"";
  DWORD length = 0;
  // The first call gives the length, without the terminating zero.
  if (MsiSummaryInfoGetPropertyW(summary, property, &type, &number, &time, empty, &length) !=
          ERROR_MORE_DATA ||
      type != VT_LPSTR)
    return false;
  std::vector<wchar_t> text(length + 1);
  length = static_cast<DWORD>(text.size());
  if (MsiSummaryInfoGetPropertyW(summary, property, &type, &number, &time, text.data(), &length) !=
      ERROR_SUCCESS)
    return false;
  Write(std::wstring(name) + L'=' + std::wstring(text.data(), length) + L"\n");
  return true;
}

bool PrintSummary(const wchar_t* file) {
  MSIHANDLE summary = 0;
  if (MsiGetSummaryInformationW(0, file, 0, &summary) != ERROR_SUCCESS) return false;
  UINT type = 0;
  INT codepage = 0;
  FILETIME time{};
  DWORD length = 0;
  bool read = MsiSummaryInfoGetPropertyW(summary, kCodepage, &type, &codepage, &time, nullptr,
                                         &length) == ERROR_SUCCESS &&
              type == VT_I2;
  if (read) Write(std::wstring(file) + L"\nCodepage=" + std::to_wstring(codepage) + L"\n");
  read = read && PrintText(summary, L"Subject", kSubject) &&
         PrintText(summary, L"Author", kAuthor) && PrintText(summary, L"Comments", kComments) &&
         PrintText(summary, L"Template", kTemplate) && PrintText(summary, L"Revision", kRevision);
  MsiCloseHandle(summary);
  return read;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int status = 0;
  for (int i = 1; i < argc; ++i)
    if (!PrintSummary(argv[i])) status = 1;
  return status;
}
