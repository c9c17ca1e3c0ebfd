# The Windows build: the Win32 backend and its tests, cross-built with mingw-w64 (the "windows"
# preset and cmake/mingw-w64-x86_64.cmake). Statically linked, so quillet.exe needs no DLL beyond
# the system's; the API of Windows 7 and later.

add_library(quillet_warnings INTERFACE)
if(MSVC)
  target_compile_options(quillet_warnings INTERFACE /W4 /permissive- $<$<BOOL:${QUILLET_WERROR}>:/WX>)
else()
  target_compile_options(quillet_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                         -Wno-sign-conversion $<$<BOOL:${QUILLET_WERROR}>:-Werror>)
endif()

add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 UNICODE _UNICODE)
if(MINGW)
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# The portable core, the same files as on Linux.
include(src/core_sources.cmake)
list(TRANSFORM QUILLET_CORE_SOURCES PREPEND src/)
add_library(quillet_core STATIC ${QUILLET_CORE_SOURCES})
target_include_directories(quillet_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quillet_core PRIVATE quillet_warnings)
# GCC 12 at -O3 sees overlaps and unset bytes in libstdc++'s own inlined string code that are not there.
target_compile_options(quillet_core PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>)

# The help texts, with the build's addresses. The program is linked statically: what it needs of
# the system comes with Windows.
set(QUILLET_WEB_PAGE "https://quillet.example.org/" CACHE STRING
    "Address of the program's web page, shown in the usage text")
set(QUILLET_EMAIL "authors@quillet.example.org" CACHE STRING
    "E-mail address of the authors, shown in the usage text")
set(QUILLET_RUNTIME_NOTICE_1 "Quillet needs only Windows' own libraries:")
set(QUILLET_RUNTIME_NOTICE_2 "USER32, GDI32, KERNEL32, ADVAPI32,")
set(QUILLET_RUNTIME_NOTICE_3 "WINSPOOL, VERSION and MSVCRT,")
set(QUILLET_RUNTIME_NOTICE_4 "which Windows keeps in its System32 folder.")
set(QUILLET_RUNTIME_NOTICE_5 "Nothing else needs to be installed.")
configure_file(src/help/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/help/build_settings.h @ONLY)
add_library(quillet_help STATIC src/help/help_texts.cpp)
target_include_directories(quillet_help PRIVATE ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(quillet_help PUBLIC quillet_core PRIVATE quillet_warnings)

# The program's logic, the same files as on Linux, on the files of the Win32 backend
# (src/platform/win32/text_file.cpp and memory.cpp).
list(TRANSFORM QUILLET_LOGIC_SOURCES PREPEND src/)
add_library(quillet_logic STATIC ${QUILLET_LOGIC_SOURCES})
target_link_libraries(quillet_logic PUBLIC quillet_core quillet_win32_system PRIVATE quillet_help quillet_warnings)

add_subdirectory(src/platform/win32)
include(cmake/packaging-windows.cmake)

if(QUILLET_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests/win32)
endif()
