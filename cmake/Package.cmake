# The Debian package (cpack -G DEB, or scripts/package.sh): the game, the
# command-line tool, the read-me, the desktop entry and the icons, with the
# documents Debian asks of every package.

# The fonts the window names for its counters and texts; the libraries'
# packages come from dpkg-shlibdeps.
# fonts-wine holds a Tahoma made to its metrics, for the counters;
# fonts-arphic-uming a Song face for the About box's 宋体.
set(QUILLIMER_FONT_PACKAGES fonts-wqy-microhei fonts-dejavu-core fonts-wine fonts-arphic-uming)

string(TIMESTAMP QUILLIMER_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(doc_dir ${CMAKE_CURRENT_BINARY_DIR}/package-doc)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${doc_dir}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/quillimer.6 ${doc_dir}/quillimer.6 COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/quillimer-cli.6 ${doc_dir}/quillimer-cli.6 COPYONLY)
# Debian keeps the change log and manual pages compressed, without a time
# stamp in the header.
execute_process(COMMAND gzip -9nf ${doc_dir}/changelog ${doc_dir}/quillimer.6 ${doc_dir}/quillimer-cli.6
  RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the package's documents")
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${doc_dir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillimer)
install(FILES ${doc_dir}/quillimer.6.gz ${doc_dir}/quillimer-cli.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillimer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Quillimer developers <quillimer@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "minesweeper with a Simplified Chinese interface")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillimer is a single-player minesweeper: eight levels up to 255 x 166
cells, a custom level, four tile sizes, a solver that plays the moves it
can prove, and mine maps that can be drawn, saved and shared.
.
The command-line tool quillimer-cli plays mine maps over the same rules.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not the games section: Debian keeps that for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${QUILLIMER_FONT_PACKAGES}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
