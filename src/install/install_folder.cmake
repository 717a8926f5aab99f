# Assembles the installation folder: the installer, TIRK (both stripped) and
# the data files it delivers, ready to be run with "./INSTALL" from inside
# the folder.
if(CMAKE_SCRIPT_MODE_FILE)
  # Build step (cmake -P): a fresh folder each time, so that a data file
  # removed from data/ does not linger in it.
  file(REMOVE_RECURSE ${FOLDER})
  file(MAKE_DIRECTORY ${FOLDER})
  file(COPY ${INSTALLER} ${PROGRAM} DESTINATION ${FOLDER})
  foreach(name HSCRN.TXT BEISPIEL.DAT EINFACH.DAT)
    if(EXISTS ${DATA_DIR}/${name})
      file(COPY ${DATA_DIR}/${name} DESTINATION ${FOLDER})
    else()
      message(WARNING "install-folder: ${DATA_DIR}/${name} is missing and is not copied")
    endif()
  endforeach()
  return()
endif()

set(TIRK_INSTALL_FOLDER ${CMAKE_BINARY_DIR}/install-folder)
add_custom_target(install_folder ALL
  COMMAND ${CMAKE_COMMAND}
    -DFOLDER=${TIRK_INSTALL_FOLDER}
    -DINSTALLER=${TIRK_STRIPPED_INSTALLER}
    -DPROGRAM=${TIRK_STRIPPED_PROGRAM}
    -DDATA_DIR=${CMAKE_SOURCE_DIR}/data
    -P ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Assembling the installation folder ${TIRK_INSTALL_FOLDER}"
  VERBATIM)
add_dependencies(install_folder stripped_programs)
