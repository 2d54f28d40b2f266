# Run by CPack on its staging tree before it packs: strips the program as
# dh_strip does, dropping the compiler's notes along with the symbols.
execute_process(
  COMMAND ${CPACK_OPTICA_STRIP} --strip-unneeded --remove-section=.comment --remove-section=.note
          ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${CPACK_OPTICA_BINARY}
  COMMAND_ERROR_IS_FATAL ANY)
