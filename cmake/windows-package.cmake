# The Windows installation: the program, the command, the Qt libraries and plug-ins
# the program loads and the MinGW run-time, in one folder. scripts/windows/package.sh
# installs it (stripped), signs it and makes the Windows Installer package and the
# portable ZIP of it. Included from the top level on Windows builds only.

# Everything in the installation folder itself: Qt finds its plug-ins in the
# platforms/, styles/ and imageformats/ folders beside the program.
install(TARGETS KontrolniBroj RUNTIME DESTINATION .)
install(FILES $<TARGET_RUNTIME_DLLS:KontrolniBroj> DESTINATION .)
# The slip window, and what it needs beyond the program's: Qt6PrintSupport.dll, which
# in Qt 6 holds the Windows printer support itself (Qt installs no printsupport plug-in
# for Windows), and the DLLs of libqrencode and libzbar, installed by cli/.
install(TARGETS KontrolniBrojNalog RUNTIME DESTINATION .)
install(FILES $<TARGET_RUNTIME_DLLS:KontrolniBrojNalog> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES $<TARGET_FILE:Qt6::QICOPlugin> DESTINATION imageformats)
# JPEG (a photo as the emblem; Qt's bundled libjpeg-turbo inside) and GIF pictures.
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)
install(FILES $<TARGET_FILE:Qt6::QGifPlugin> DESTINATION imageformats)

# The Group Policy templates of the slip window's presets, in the layout of a policy
# store (PolicyDefinitions\*.admx, PolicyDefinitions\<language>\*.adml): the IT
# service copies the folder to the domain's central store.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/windows/policy/ DESTINATION PolicyDefinitions)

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

# An installation made with stripping (cmake --install --strip) strips the libraries too:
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
