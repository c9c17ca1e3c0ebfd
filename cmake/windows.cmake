# The Windows build: the Win32 backend and its tests, cross-built with mingw-w64 (the "windows"
# preset and cmake/mingw-w64-x86_64.cmake). Statically linked, so quillet.exe needs no DLL beyond
# the system's; the API of Windows 7 and later.

add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 UNICODE _UNICODE)
if(MINGW)
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# What the usage text says the program needs of the system: it is linked statically, and what it
# needs comes with Windows.
set(QUILLET_RUNTIME_NOTICE_1 "Quillet needs only Windows' own libraries:")
set(QUILLET_RUNTIME_NOTICE_2 "USER32, GDI32, KERNEL32, ADVAPI32,")
set(QUILLET_RUNTIME_NOTICE_3 "WINSPOOL, VERSION and MSVCRT,")
set(QUILLET_RUNTIME_NOTICE_4 "which Windows keeps in its System32 folder.")
set(QUILLET_RUNTIME_NOTICE_5 "Nothing else needs to be installed.")
set(QUILLET_SYSTEM_LIBRARY quillet_win32_system)
add_subdirectory(src)
include(cmake/packaging-windows.cmake)

if(QUILLET_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests/win32)
endif()
