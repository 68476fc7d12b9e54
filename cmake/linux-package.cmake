# The installation on Linux and other Unix systems, and the Debian package that CPack
# makes of it: the program as the command kontrolni-broj, its manual page, the
# desktop's menu entry, the icon in the hicolor theme and the AppStream metainfo.
# kontrolni-broj-cli and its manual page are installed by cli/. The slip program
# kontrolni-broj-nalog comes with its own manual page, menu entry and icon. Included
# from the top level on builds that are not for Windows.
include(GNUInstallDirs)

# Folders made by the installation are rwxr-xr-x whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(kb_app_id rs.sud.kalnor.KontrolniBroj)
set(kb_linux ${PROJECT_SOURCE_DIR}/resources/linux)

# The program keeps its build name KontrolniBroj; installed, it is a lowercase command.
install(PROGRAMS $<TARGET_FILE:KontrolniBroj> DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME kontrolni-broj)
install(PROGRAMS $<TARGET_FILE:KontrolniBrojNalog> DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME kontrolni-broj-nalog)
# The slip program's printing, a module it loads when the clerk first prints, where the
# program looks for it: KB_STAMPA_DIR (nalog/) beside the folder of the commands.
install(TARGETS kb_stampa LIBRARY DESTINATION ${KB_STAMPA_DIR})
# install(PROGRAMS) leaves stripping to the installation: a stripped one (CPack's)
# strips the program as install(TARGETS) would, and the commands and the printing
# module lose the compiler's notes as well, as Debian's own packages do.
install(CODE "set(kb_strip \"${CMAKE_STRIP}\")\nset(kb_bindir \"${CMAKE_INSTALL_BINDIR}\")
set(kb_stampa \"${KB_STAMPA_DIR}/libkontrolni-broj-stampa.so\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file IN ITEMS ${kb_bindir}/kontrolni-broj ${kb_bindir}/kontrolni-broj-nalog
                          ${kb_bindir}/kontrolni-broj-cli ${kb_stampa})
      execute_process(COMMAND "${kb_strip}" --strip-unneeded
                              --remove-section=.comment --remove-section=.note
                              "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${file}"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]])

# Manual pages and changelogs are installed compressed, as Debian keeps them:
# gzip -9n, with neither name nor time stamp in the file.
find_program(KB_GZIP gzip REQUIRED)
set(kb_man ${CMAKE_CURRENT_BINARY_DIR}/kontrolni-broj.1.gz)
set(kb_nalog_man ${CMAKE_CURRENT_BINARY_DIR}/kontrolni-broj-nalog.1.gz)
set(kb_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
# The two manual pages carry the version: cmake/version.cmake made them from their templates.
foreach(source IN ITEMS ${KB_GENERATED_RESOURCES}/linux/kontrolni-broj.1
                        ${KB_GENERATED_RESOURCES}/linux/kontrolni-broj-nalog.1
                        ${kb_linux}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${name}
    COMMAND ${KB_GZIP} -9nf ${name}
    DEPENDS ${source}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
endforeach()
add_custom_target(kb_linux_docs ALL DEPENDS ${kb_man} ${kb_nalog_man} ${kb_changelog})

install(FILES ${kb_man} ${kb_nalog_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${kb_linux}/${kb_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${kb_linux}/${kb_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${kb_app_id}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${kb_app_id}.svg)
# The slip program's menu entry and icon (resources/make-nalog-icon.sh).
set(kb_nalog_id rs.sud.kalnor.KontrolniBrojNalog)
install(FILES ${kb_linux}/${kb_nalog_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/nalog/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${kb_nalog_id}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/nalog/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${kb_nalog_id}.svg)
set(kb_doc ${CMAKE_INSTALL_DATADIR}/doc/kontrolni-broj)
install(FILES ${kb_linux}/copyright ${kb_changelog} DESTINATION ${kb_doc})

# The Debian package: `cpack -G DEB` in the build folder (or `cpack --config
# build/CPackConfig.cmake`). Its run-time dependencies are read from the binaries
# (dpkg-shlibdeps); Wine's Tahoma is the font the windows are laid out in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kontrolni-broj)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Prekršajni sud u Kalnoru")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(KB_PACKAGE_MAINTAINER "Prekršajni sud u Kalnoru <kontrolni-broj@kalnor.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KB_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wine)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The same sources make the same package, byte for byte: file times from the last
# commit (cmake/cpack-source-date.cmake), no build path in the binaries (the hardening
# flags' -ffile-prefix-map), manual pages and changelog compressed without name or time.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-source-date.cmake)
set(CPACK_KB_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_KB_SOURCE_DATE_EPOCH "${KB_SOURCE_DATE_EPOCH}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[check and compute check digits of Serbian identifiers
A tool for the clerks of a Serbian misdemeanour court. It checks the check
digits of the personal identification number (JMBG), the tax identification
number (PIB), bank account numbers and model-97 payment references, and
computes model-97 payment references (ISO/IEC 7064 MOD 97-10) for the court's
fines. Its windows speak Serbian (Latin script).

The command kontrolni-broj-cli applies the same rules to many numbers at
once, for a whole register or a CSV table of cases. The window
kontrolni-broj-nalog makes a fine's payment slip with its NBS IPS QR code,
to copy, save as PDF or print.]])
include(CPack)
