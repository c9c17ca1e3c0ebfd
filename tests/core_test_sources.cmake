# The core's tests, relative to tests/: built for Linux here and for Windows by tests/win32.
set(QUILLET_CORE_TEST_SOURCES
  platform/conversions_test.cpp
  platform/ini_text_test.cpp
  platform/line_reader_test.cpp
  platform/text_codec_test.cpp
  notes/notes_text_test.cpp
  print/page_layout_test.cpp
  print/rows_on_sheets_test.cpp
)
