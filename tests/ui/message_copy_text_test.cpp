/*
 * Checks the plain-text copy of a message box: title, text and buttons between divider lines.
 */
#include "ui/model/message_copy_text.h"

#include <gtest/gtest.h>

namespace {

const std::wstring kDivider = L"---------------------------\r\n";

TEST(MessageCopyText, GivesSevenLinesEachEndedWithCrLf) {
  EXPECT_EQ(MessageCopyText(L"Information", L"yyyy/mm/dd \u53EF\u4EE5\u64CD\u4F5C", {L"OK"}),
            kDivider + L"Information\r\n" + kDivider + L"yyyy/mm/dd \u53EF\u4EE5\u64CD\u4F5C\r\n" +
                kDivider + L"OK   \r\n" + kDivider);
}

// Three spaces follow each caption, the last one too. Every ampersand is dropped, so "A&&B" gives
// "AB" and not "A&B".
TEST(MessageCopyText, ListsButtonsInOrderWithoutAccelerators) {
  const std::wstring text = MessageCopyText(L"Error", L"m", {L"&Yes", L"&No", L"A&&B"});
  EXPECT_NE(text.find(L"\r\nYes   No   AB   \r\n"), std::wstring::npos) << text.c_str();
}

}  // namespace
