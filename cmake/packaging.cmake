# Installing TIRK like other programs: `cmake --install build --prefix PREFIX`
# puts the programs into PREFIX/bin, the help file and the samples into
# PREFIX/share/tirk (where an installed TIRK and tirk-install look for them),
# the manual pages, compressed, into PREFIX/share/man/man1 and the licence
# into PREFIX/share/doc/tirk; `cpack -G DEB` in the build folder packs the
# same into a Debian package for /usr.
#
# What is installed is built by the target `installed_files` alone, which
# ./run.sh builds too: installing and packing build nothing else (no test
# programs), for the install step does not depend on `all`.
include(GNUInstallDirs)

set(TIRK_VERSION 1.0)
set(TIRK_MAINTAINER "TIRK <tirk@example.org>" CACHE STRING
  "The package's maintainer, as \"Name <address>\"")
find_program(TIRK_GZIP gzip REQUIRED)

# The manual pages and the package's changelog, compressed as Debian wants
# them: the highest compression, and no name or time stamp in the file, so
# that two builds give the same bytes.
set(TIRK_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/compressed)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${TIRK_COMPRESSED_DIR}/changelog @ONLY)
set(TIRK_COMPRESSED_FILES)
foreach(source ${CMAKE_SOURCE_DIR}/doc/tirk.1 ${CMAKE_SOURCE_DIR}/doc/tirk-install.1
               ${TIRK_COMPRESSED_DIR}/changelog)
  get_filename_component(name ${source} NAME)
  set(compressed ${TIRK_COMPRESSED_DIR}/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${TIRK_GZIP} -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  list(APPEND TIRK_COMPRESSED_FILES ${compressed})
endforeach()
add_custom_target(installed_files ALL DEPENDS ${TIRK_COMPRESSED_FILES})
add_dependencies(installed_files stripped_programs)

set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
# The folders below the prefix that this install makes (they did not exist
# before), for the uninstall to remove again where they are left empty.
# Only for an install into a prefix, not for the staging of the package.
set(TIRK_INSTALL_FOLDERS ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/tirk ${CMAKE_INSTALL_MANDIR}/man1
    ${CMAKE_INSTALL_DATADIR}/doc/tirk)
install(CODE "if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
                set(made)
                foreach(folder ${TIRK_INSTALL_FOLDERS})
                  set(path \"\${CMAKE_INSTALL_PREFIX}/\${folder}\")
                  while(NOT EXISTS \"\${path}\" AND NOT path STREQUAL CMAKE_INSTALL_PREFIX)
                    list(APPEND made \"\${path}\")
                    get_filename_component(path \"\${path}\" DIRECTORY)
                  endwhile()
                endforeach()
                list(REMOVE_DUPLICATES made)
                string(REPLACE \";\" \"\\n\" made \"\${made}\")
                file(WRITE \"${CMAKE_BINARY_DIR}/install_folders.txt\" \"\${made}\\n\")
              endif()")
# Installing without a build first (a fresh build folder, or sources changed
# since) builds what is installed, and only that.
install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${CMAKE_BINARY_DIR}\" --target installed_files
                              RESULT_VARIABLE built OUTPUT_QUIET)
              if(NOT built EQUAL 0)
                message(FATAL_ERROR \"building the installed files failed\")
              endif()")

install(PROGRAMS ${TIRK_STRIPPED_PROGRAM} DESTINATION ${CMAKE_INSTALL_BINDIR})
# INSTALL is too common a name for a directory of all programs.
install(PROGRAMS ${TIRK_STRIPPED_INSTALLER} DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME tirk-install)
# The help file and the samples: what an installed TIRK copies into a new
# per-user data folder.
set(TIRK_SHARED_FILES data/HSCRN.TXT data/EINFACH.DAT data/BEISPIEL.DAT)
install(FILES ${TIRK_SHARED_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tirk)
install(FILES ${TIRK_COMPRESSED_DIR}/tirk.1.gz ${TIRK_COMPRESSED_DIR}/tirk-install.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Debian's place and form for the licence and the history of the package.
install(FILES cmake/debian/copyright ${TIRK_COMPRESSED_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tirk)

# Uninstalling what `cmake --install build` installed, the empty folders of
# TIRK's own included.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -DFOLDERS=${CMAKE_BINARY_DIR}/install_folders.txt -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  VERBATIM)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tirk)
set(CPACK_PACKAGE_VERSION ${TIRK_VERSION})
set(CPACK_PACKAGE_VENDOR "Hartl Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dachvolumen-Berechnung im Textbildschirm")
set(CPACK_PACKAGE_DESCRIPTION
  "TIRK berechnet das Volumen eines Dachraums aus Eckpunkten und Dachebenen,\nim ganzen Terminal und mit der Tastatur bedient.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TIRK_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The architecture dpkg has, as in the package's file name.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE TIRK_DEB_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(TIRK_DEB_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${TIRK_DEB_ARCHITECTURE})
endif()
# The libraries the programs link (ncurses, the C library) become the
# package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Files and directories owned by root, whoever packs.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# TIRK laid out as an installation inside the build folder, for ./run.sh:
# run/bin/tirk and run/share/tirk/, so that it finds its help file and
# samples as an installed TIRK does, without `cmake --install` (which would
# overwrite the list of installed files an uninstall reads).
set(TIRK_RUN_TREE ${CMAKE_BINARY_DIR}/run)
set(TIRK_RUN_TREE_FILES ${TIRK_RUN_TREE}/bin/tirk)
set(TIRK_RUN_TREE_COPIES COMMAND ${CMAKE_COMMAND} -E copy ${TIRK_STRIPPED_PROGRAM} ${TIRK_RUN_TREE}/bin/tirk)
foreach(file IN LISTS TIRK_SHARED_FILES)
  get_filename_component(name ${file} NAME)
  list(APPEND TIRK_RUN_TREE_FILES ${TIRK_RUN_TREE}/share/tirk/${name})
  list(APPEND TIRK_RUN_TREE_COPIES COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${file}
       ${TIRK_RUN_TREE}/share/tirk/${name})
endforeach()
list(TRANSFORM TIRK_SHARED_FILES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE TIRK_SHARED_SOURCES)
add_custom_command(
  OUTPUT ${TIRK_RUN_TREE_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TIRK_RUN_TREE}/bin ${TIRK_RUN_TREE}/share/tirk
  ${TIRK_RUN_TREE_COPIES}
  DEPENDS ${TIRK_STRIPPED_PROGRAM} ${TIRK_SHARED_SOURCES}
  COMMENT "Laying out TIRK as installed in ${TIRK_RUN_TREE}"
  VERBATIM)
add_custom_target(run_tree ALL DEPENDS ${TIRK_RUN_TREE_FILES})
add_dependencies(run_tree stripped_programs)
