# Removes what `cmake --install` put into a prefix: every file the build
# folder's install_manifest.txt lists, then the folders that install made
# (install_folders.txt) where that left them empty, deepest first. Folders
# the prefix had before stay. Run as `cmake --build build --target uninstall`.
if(NOT EXISTS ${MANIFEST})
  message(FATAL_ERROR "${MANIFEST} is missing: nothing was installed from this build folder")
endif()
file(STRINGS ${MANIFEST} installed_files)
foreach(file IN LISTS installed_files)
  if(EXISTS ${file} OR IS_SYMLINK ${file})
    file(REMOVE ${file})
    message(STATUS "Removed ${file}")
  endif()
endforeach()
if(EXISTS ${FOLDERS})
  file(STRINGS ${FOLDERS} made_folders)
  # The longer path first: a folder before the one that holds it.
  list(SORT made_folders ORDER DESCENDING)
  foreach(folder IN LISTS made_folders)
    file(GLOB left LIST_DIRECTORIES true ${folder}/* ${folder}/.*)
    if(IS_DIRECTORY ${folder} AND NOT left)
      file(REMOVE_RECURSE ${folder})
      message(STATUS "Removed ${folder}/")
    endif()
  endforeach()
endif()
