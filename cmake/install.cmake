# Installing the two programs with their manual pages and the README, and the Debian
# package made from the same install.
include(GNUInstallDirs)

# The manual pages carry the project's version; the built ones are what is installed and
# what the tests check.
set(TALLYRIG_MAN_PAGES tallyrig.1 logsort.1)
foreach(page ${TALLYRIG_MAN_PAGES})
  configure_file(${CMAKE_SOURCE_DIR}/man/${page}.in ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

install(TARGETS tallyrig logsort RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README's pictures, where its links look for them.
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs FILES_MATCHING PATTERN "*.svg")

set(CPACK_PACKAGE_NAME tallyrig)
set(CPACK_PACKAGE_VENDOR "tallyrig")
set(CPACK_PACKAGE_CONTACT "tallyrig maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "tallyrig takes the check-ins of a traffic net on a 25 x 80 text screen: call signs\ncompleted from the station file NET-LOG.DAT, traffic alerts, counts and a printed\nlog sheet. logsort puts NET-LOG.DAT in call order.")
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
