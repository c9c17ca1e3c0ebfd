# The core's files, relative to src/: the Linux build and the Windows build (cmake/windows.cmake)
# both make quillet_core of them.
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
# Form1 and its subsystems, standard C++ like the core, for both builds.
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
