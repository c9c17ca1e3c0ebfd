# The Windows release archive: quillet-<version>-windows-x86_64.zip with one folder Quillet\ that
# holds the program and its documents, so that unpacking a newer archive over an older one
# replaces the program and keeps the notes file beside it.
install(TARGETS quillet RUNTIME DESTINATION .)
install(FILES README.md CHANGELOG.md LICENSE DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Quillet)
set(CPACK_PACKAGE_VENDOR "the Quillet authors")
set(CPACK_PACKAGE_FILE_NAME "quillet-${PROJECT_VERSION}-windows-x86_64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /Quillet)
set(CPACK_STRIP_FILES ON)
include(CPack)
