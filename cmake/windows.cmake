# Windows-only build settings, in one place.
# Static runtime: the .exe needs no DLL beyond those Windows ships.
add_link_options(-static -static-libgcc -static-libstdc++)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0601)
# Small enough to mail: unused sections dropped, symbols stripped.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -s)
# Reproducible: the linker otherwise stamps the build time into the PE header.
add_link_options(-Wl,--no-insert-timestamp)
