# Installing the three programs with their manual pages, the README, the changelog and the
# copyright, and the Debian package made from the same install.
include(GNUInstallDirs)

set(TALLYRIG_MAINTAINER "tallyrig maintainers <tallyrig@localhost>")

# The manual pages carry the project's version; the built ones are what the tests check, and
# they are installed compressed, as Debian has them, without a name or time in the gzip
# header so that the same page always gives the same bytes.
set(TALLYRIG_MAN_PAGES tallyrig.1 logsort.1 netreport.1)
set(TALLYRIG_PACKAGE_DOCS "")
foreach(page ${TALLYRIG_MAN_PAGES})
  set(built ${CMAKE_BINARY_DIR}/man/${page})
  configure_file(${CMAKE_SOURCE_DIR}/man/${page}.in ${built} @ONLY)
  add_custom_command(OUTPUT ${built}.gz COMMAND gzip -9nkf ${built} DEPENDS ${built} VERBATIM)
  install(FILES ${built}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  list(APPEND TALLYRIG_PACKAGE_DOCS ${built}.gz)
endforeach()

# The changelog and the copyright, made from CHANGELOG.md and LICENSE.
set(TALLYRIG_DEBIAN_DOCS ${CMAKE_BINARY_DIR}/debian)
add_custom_command(
  OUTPUT ${TALLYRIG_DEBIAN_DOCS}/changelog.gz ${TALLYRIG_DEBIAN_DOCS}/copyright
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TALLYRIG_DEBIAN_DOCS}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT_DIR=${TALLYRIG_DEBIAN_DOCS}
          -DPACKAGE=tallyrig -DMAINTAINER=${TALLYRIG_MAINTAINER}
          -P ${CMAKE_SOURCE_DIR}/cmake/debian_docs.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_SOURCE_DIR}/LICENSE
          ${CMAKE_SOURCE_DIR}/cmake/debian_docs.cmake
  VERBATIM)
list(APPEND TALLYRIG_PACKAGE_DOCS ${TALLYRIG_DEBIAN_DOCS}/changelog.gz
     ${TALLYRIG_DEBIAN_DOCS}/copyright)
add_custom_target(package_docs ALL DEPENDS ${TALLYRIG_PACKAGE_DOCS})

install(TARGETS tallyrig logsort netreport RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES README.md ${TALLYRIG_DEBIAN_DOCS}/changelog.gz ${TALLYRIG_DEBIAN_DOCS}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES cmake/tallyrig.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tallyrig)
# The README's pictures, where its links look for them.
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs FILES_MATCHING PATTERN "*.svg")

set(CPACK_PACKAGE_NAME tallyrig)
set(CPACK_PACKAGE_VENDOR "tallyrig")
set(CPACK_PACKAGE_CONTACT "${TALLYRIG_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Each line within 80 columns, as the package tools show it, with its leading blank.
set(CPACK_PACKAGE_DESCRIPTION
    "tallyrig takes the check-ins of a traffic net on a 25 x 80 text screen:\ncall signs completed from the station file NET-LOG.DAT, traffic alerts,\ncounts and a printed log sheet. logsort puts NET-LOG.DAT in call order.\nnetreport turns the journal of a net into its reports: an ICS-309\ncommunications log ready to print, an ADIF log for logbook programs, the\nlog as CSV for a spreadsheet, and the attendance of stations over many nets.")
# The build keeps its debugging information; the installed programs need none.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries the binaries really link (ncursesw, tinfo, the C++
# run-time) with their minimum versions; without it the package says so by hand.
find_program(TALLYRIG_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TALLYRIG_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libncursesw6, libtinfo6")
endif()
set(CPACK_GENERATOR DEB)
include(CPack)
