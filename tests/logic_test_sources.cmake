# The tests of Form1 and its subsystems on the fakes, relative to tests/: built for Linux here and
# for Windows by tests/win32.
set(QUILLET_LOGIC_TEST_SOURCES
  platform/event_delivery_test.cpp
  shell/form1_test.cpp
  notes/notes_file_test.cpp
  options/settings_test.cpp
  options/options_menu_test.cpp
  edit/clipboard_commands_test.cpp
  help/help_messages_test.cpp
  print/print_job_test.cpp
)
