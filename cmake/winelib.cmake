# Toolchain of the Winelib tree: wineg++ builds Win32 code into an ELF program run by wine64.
set(CMAKE_C_COMPILER winegcc)
set(CMAKE_CXX_COMPILER wineg++)
set(VORN_WINELIB ON CACHE BOOL "" FORCE)
# winegcc hides the multiarch directory from CMake's probe; the Unix libraries (libpng) live there.
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CMAKE_LIBRARY_ARCHITECTURE "${arch}")
