# The portable program folder that `make install` fills and the release archive holds: the
# program at the top, where it keeps its notes file, with its icon for the menu, the installer
# of its menu entry, the README with its screenshot, the licence and the changes.

# The notes file lives beside the program, so the folder must be the user's own.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND DEFINED ENV{HOME})
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/Quillet" CACHE PATH "The program folder to install into" FORCE)
endif()

install(FILES README.md CHANGELOG.md LICENSE data/icons/quillet.svg DESTINATION .)
install(FILES docs/screenshot.png DESTINATION docs)
install(PROGRAMS scripts/desktop-entry.sh DESTINATION .)

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME Quillet)
set(CPACK_PACKAGE_VENDOR "the Quillet authors")
set(CPACK_PACKAGE_FILE_NAME "quillet-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
# One folder named Quillet, so that unpacking a newer archive over an older one replaces the
# program and keeps the notes.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /Quillet)
set(CPACK_STRIP_FILES ON)
include(CPack)
