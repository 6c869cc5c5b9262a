# Windows-only build settings, in one place.
# Static runtime: the .exe needs no DLL beyond those Windows ships.
add_link_options(-static -static-libgcc -static-libstdc++)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0601)
# Small enough to mail: unused sections dropped, symbols stripped.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -s)
# Reproducible: the linker otherwise stamps the build time into the PE header.
add_link_options(-Wl,--no-insert-timestamp)
# Windows 7 SP1 (6.1) is the oldest Windows the programs support: the PE header
# says so, so an older Windows refuses them with its own message instead of a
# missing entry point (GetTickCount64 and others need 6.0 or later).
add_link_options(-Wl,--major-subsystem-version,6 -Wl,--minor-subsystem-version,1
                 -Wl,--major-os-version,6 -Wl,--minor-os-version,1)

# Program manifests name the processor they were built for.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(DFC_MANIFEST_ARCHITECTURE amd64)
else()
  set(DFC_MANIFEST_ARCHITECTURE x86)
endif()

# dfc_manifest(RC_FILE MANIFEST): MANIFEST, made from MANIFEST.in beside the
# calling list with the project's version (as the version resource has it)
# and the build's processor, for RC_FILE to take by its plain name.
function(dfc_manifest rc_file manifest)
  configure_file(${manifest}.in ${manifest} @ONLY)
  set_property(SOURCE ${rc_file} APPEND PROPERTY INCLUDE_DIRECTORIES ${CMAKE_CURRENT_BINARY_DIR})
  set_property(SOURCE ${rc_file} APPEND PROPERTY OBJECT_DEPENDS
               ${CMAKE_CURRENT_BINARY_DIR}/${manifest})
endfunction()

# Unused functions of the static C++ runtime dropped too: see the script.
set(CMAKE_CXX_LINKER_LAUNCHER sh ${CMAKE_CURRENT_LIST_DIR}/unwind_gc_link.sh)
