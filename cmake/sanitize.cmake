# Instrumented builds. Both apply to every target of the project, so the
# libraries under test are checked as closely as the programs that call them.
option(DFC_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DFC_FUZZ "Build only the libFuzzer targets (clang)" OFF)

if(DFC_SANITIZE AND DFC_FUZZ)
  message(FATAL_ERROR "DFC_SANITIZE and DFC_FUZZ are separate builds; choose one")
endif()

# A sanitizer report must fail the run, not scroll past.
set(dfc_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

if(DFC_SANITIZE)
  add_compile_options(${dfc_sanitizers})
  add_link_options(${dfc_sanitizers})
endif()

if(DFC_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DFC_FUZZ needs clang (libFuzzer); this is ${CMAKE_CXX_COMPILER_ID}")
  endif()
  # Coverage for the fuzzer's guidance everywhere; its main only in the fuzz
  # targets themselves (fuzz/CMakeLists.txt). No vptr check: its type cache is
  # keyed by the address of a vtable, so its branches, which the coverage
  # sees, would change with every address-space layout and no fuzz run would
  # repeat the last.
  add_compile_options(${dfc_sanitizers} -fno-sanitize=vptr -fsanitize=fuzzer-no-link)
  add_link_options(${dfc_sanitizers})
endif()
