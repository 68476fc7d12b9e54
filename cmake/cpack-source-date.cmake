# Read by cpack as the project's CPack configuration (CPACK_PROJECT_CONFIG_FILE): the
# package's file times are SOURCE_DATE_EPOCH, which cpack honours; unless the caller
# sets it, it is the time of the last commit at the time the package is made.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct
                  WORKING_DIRECTORY "${CPACK_KB_SOURCE_DIR}"
                  OUTPUT_VARIABLE kb_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(kb_epoch STREQUAL "")
    set(kb_epoch "${CPACK_KB_SOURCE_DATE_EPOCH}")
  endif()
  if(NOT kb_epoch STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} "${kb_epoch}")
  endif()
endif()
