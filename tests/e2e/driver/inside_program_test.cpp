// The test library inside the program: loaded by the program's own window
// thread, with a thread of its own that waits there for Wine's requests, so
// that no request of the driver's interrupts the window thread with a signal
// (hook/window_hook_load.cpp).

#include <gtest/gtest.h>

#include "inside_program.h"
#include "program_test.h"

namespace e2e {
namespace {

using InsideProgram = ProgramTest;

template <typename T>
std::optional<T> ReadInside(const Program& program, const char* name) {
  const void* address = AddressInside(program, name);
  T value{};
  if (!address || !ReadProcessMemory(program.Process(), address, &value, sizeof value, nullptr)) {
    return {};
  }
  return value;
}

TEST_F(InsideProgram, TheWindowThreadLoadsTheLibraryAndAThreadOfItsWaits) {
  Start();
  // With the result dialog open, as most calls into the program are made.
  ASSERT_NE(PressForDialog(kCanOperate), nullptr);
  ASSERT_EQ(DefaultSounds(), 0u);
  EXPECT_EQ(ReadInside<DWORD>(*program_, "loaded_by_thread"), program_->WindowThreadId());
  EXPECT_EQ(ReadInside<LONG>(*program_, "waiting_thread_started"), 1);
}

}  // namespace
}  // namespace e2e
