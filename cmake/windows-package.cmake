# The Windows installation: the program, the Qt libraries and plug-ins it loads and
# the MinGW run-time, in one folder; and the installer that CPack makes of it with
# NSIS (makensis). Included from the top level on Windows builds only.

# Everything in the installation folder itself: Qt finds its plug-ins in the
# platforms/, styles/ and imageformats/ folders beside the program.
install(TARGETS KontrolniBroj RUNTIME DESTINATION .)
install(FILES $<TARGET_RUNTIME_DLLS:KontrolniBroj> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES $<TARGET_FILE:Qt6::QICOPlugin> DESTINATION imageformats)

# The C++ run-time of the compiler, which the program and Qt are linked against, and
# the stack protector's (cmake/windows-hardening.cmake).
set(kb_mingw_dlls)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The MinGW run-time library ${dll} was not found")
  endif()
  list(APPEND kb_mingw_dlls "${path}")
endforeach()
install(FILES ${kb_mingw_dlls} DESTINATION .)

# An installation made with stripping (CPack's, below) strips the libraries too:
# the run-time and Qt libraries carry their symbol tables otherwise.
install(CODE "set(kb_strip \"${CMAKE_STRIP}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE kb_dlls "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
    foreach(dll IN LISTS kb_dlls)
      execute_process(COMMAND "${kb_strip}" --strip-unneeded "${dll}"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]])

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME "KontrolniBroj")
set(CPACK_PACKAGE_VENDOR "Prekršajni sud u Kalnoru")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kontrola i izračunavanje kontrolnog broja")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Kontrolni Broj")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "KontrolniBroj")
set(CPACK_PACKAGE_FILE_NAME "KontrolniBroj-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_EXECUTABLES "KontrolniBroj" "Kontrolni Broj")
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_PACKAGE_NAME "Kontrolni Broj")
set(CPACK_NSIS_DISPLAY_NAME "Kontrolni Broj")
set(CPACK_NSIS_INSTALLED_ICON_NAME "KontrolniBroj.exe")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/resources/KontrolniBroj.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/resources/KontrolniBroj.ico")
# A 64-bit program: the 64-bit installer stub, Unicode, and Program Files (not the
# 32-bit Program Files (x86)).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
include(CPack)
