# The tests of Form1 and its subsystems on the fakes, with the fakes and the tests' own folder,
# relative to tests/: built for Linux here and for Windows by tests/win32.
set(QUILLET_TEST_FOLDER_SOURCES support/temporary_folder.cpp support/temporary_folder.h)
set(QUILLET_FAKES_SOURCES support/fakes.cpp support/fakes.h support/fake_printer.h support/started_form.h
    support/text.h)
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
