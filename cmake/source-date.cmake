# The time a build stamps on what it makes (the manual page's date, the package's file
# times): SOURCE_DATE_EPOCH when the caller sets it, else the time of the last commit,
# so that the same sources make the same files wherever and whenever they are built.
# KB_SOURCE_DATE_EPOCH is empty outside a git checkout without SOURCE_DATE_EPOCH.
set(KB_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(KB_SOURCE_DATE_EPOCH STREQUAL "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE KB_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
  endif()
endif()
# A command prefix that hands the time on to a tool run during the build.
set(KB_WITH_SOURCE_DATE)
if(NOT KB_SOURCE_DATE_EPOCH STREQUAL "")
  set(KB_WITH_SOURCE_DATE ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KB_SOURCE_DATE_EPOCH})
endif()
