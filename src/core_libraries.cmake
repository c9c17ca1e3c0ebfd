# The libraries of the core, the help texts and Form1's logic, the same for every platform, made
# by src/CMakeLists.txt for each build. Before this file the build sets QUILLET_RUNTIME_NOTICE_1
# to _5, what the usage text says the program needs of the system, and QUILLET_SYSTEM_LIBRARY,
# the library that does text_file.h and memory.h there.

# The core's files, relative to src/.
set(QUILLET_CORE_SOURCES
  platform/application.h
  platform/clipboard.h
  platform/clock.h
  platform/conversions.cpp platform/conversions.h
  platform/event_delivery.cpp platform/event_delivery.h
  platform/ini_text.cpp platform/ini_text.h
  platform/line_reader.cpp platform/line_reader.h
  platform/memory.h
  platform/menus.h
  platform/message_box.h
  platform/printer.h
  platform/printer_state.h
  platform/runtime.h
  platform/runtime_error.cpp platform/runtime_error.h
  platform/screen.h
  platform/settings_store.h
  platform/text_box.h
  platform/text_case.h
  platform/text_codec.cpp platform/text_codec.h
  platform/text_file.h
  platform/twips.h
  platform/user32.h
  platform/window.h
  notes/notes_text.cpp notes/notes_text.h
  print/page_layout.cpp print/page_layout.h
  print/rows_on_sheets.cpp print/rows_on_sheets.h
)
# Form1 and its subsystems, standard C++ like the core.
set(QUILLET_LOGIC_SOURCES
  shell/form1.cpp shell/form1.h
  shell/menu_design.cpp
  notes/notes_file.cpp
  options/settings.cpp
  options/options_menu.cpp
  edit/clipboard_commands.cpp
  help/help_messages.cpp
  print/print_job.cpp
)

# The core: standard C++20, no toolkit and no system header (core_sources_check.sh sees to it).
add_library(quillet_core STATIC ${QUILLET_CORE_SOURCES})
target_include_directories(quillet_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quillet_core PRIVATE quillet_warnings)
# GCC 12 at -O3 warns of overlapping and uninitialised bytes inside the standard library's own
# string code, where there are none (its known false positives in char_traits).
target_compile_options(quillet_core PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>)

# The help texts, with the build settings they show.
set(QUILLET_WEB_PAGE "https://quillet.example.org/" CACHE STRING
    "Address of the program's web page, shown in the usage text")
set(QUILLET_EMAIL "authors@quillet.example.org" CACHE STRING
    "E-mail address of the authors, shown in the usage text")
configure_file(help/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/help/build_settings.h @ONLY)
add_library(quillet_help STATIC help/help_texts.cpp help/help_texts.h help/build_settings.h.in)
target_include_directories(quillet_help PRIVATE ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(quillet_help PUBLIC quillet_core PRIVATE quillet_warnings)

# Form1 and its subsystems, on the files of this platform.
add_library(quillet_logic STATIC ${QUILLET_LOGIC_SOURCES})
target_link_libraries(quillet_logic PUBLIC quillet_core ${QUILLET_SYSTEM_LIBRARY} PRIVATE quillet_help quillet_warnings)
