# Stripped copies of TIRK and its installer, without symbols, debugging
# information and the compiler's version notes (.comment): what the
# installation folder, `cmake --install` and the package deliver. The programs in the build folder keep theirs for the
# debugger.
set(TIRK_STRIPPED_DIR ${CMAKE_BINARY_DIR}/stripped)
set(TIRK_STRIPPED_PROGRAM ${TIRK_STRIPPED_DIR}/tirk)
set(TIRK_STRIPPED_INSTALLER ${TIRK_STRIPPED_DIR}/INSTALL)
add_custom_command(
  OUTPUT ${TIRK_STRIPPED_PROGRAM} ${TIRK_STRIPPED_INSTALLER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TIRK_STRIPPED_DIR}
  COMMAND ${CMAKE_STRIP} --strip-all --remove-section=.comment -o ${TIRK_STRIPPED_PROGRAM} $<TARGET_FILE:tirk>
  COMMAND ${CMAKE_STRIP} --strip-all --remove-section=.comment -o ${TIRK_STRIPPED_INSTALLER} $<TARGET_FILE:installer>
  DEPENDS tirk installer
  COMMENT "Stripping tirk and INSTALL"
  VERBATIM)
add_custom_target(stripped_programs ALL DEPENDS ${TIRK_STRIPPED_PROGRAM} ${TIRK_STRIPPED_INSTALLER})
