# Installing TIRK like other programs: `cmake --install build --prefix PREFIX`
# puts the programs into PREFIX/bin, the help file and the samples into
# PREFIX/share/tirk (where an installed TIRK looks for its help) and the
# manual page into PREFIX/share/man/man1; `cpack -G DEB` in the build folder
# packs the same into a Debian package for /usr.
include(GNUInstallDirs)

install(PROGRAMS ${TIRK_STRIPPED_PROGRAM} DESTINATION ${CMAKE_INSTALL_BINDIR})
# INSTALL is too common a name for a directory of all programs.
install(PROGRAMS ${TIRK_STRIPPED_INSTALLER} DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME tirk-install)
install(FILES data/HSCRN.TXT data/EINFACH.DAT data/BEISPIEL.DAT DESTINATION ${CMAKE_INSTALL_DATADIR}/tirk)
install(FILES doc/tirk.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tirk)
set(CPACK_PACKAGE_VERSION 1.0)
set(CPACK_PACKAGE_VENDOR "Hartl Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dachvolumen-Berechnung im Textbildschirm")
set(CPACK_PACKAGE_DESCRIPTION
  "TIRK berechnet das Volumen eines Dachraums aus Eckpunkten und Dachebenen,\nim ganzen Terminal und mit der Tastatur bedient.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "TIRK <tirk@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The shared libraries the programs link (the C library; ncurses is linked
# in where its static libraries are installed) become the package's
# dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
