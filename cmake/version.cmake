# The program's version, a.b.c.d, is written once: project(KontrolniBroj VERSION ...) in
# the top-level CMakeLists.txt. What carries it is generated from it here, into
# <build>/resources/: the Windows resource scripts and manifests of both programs
# (from resources/*.rc.in and *.manifest.in, with copies of their icons, so that each
# script finds its files beside it) and the manual pages of both window programs (from
# resources/linux/*.1.in). The command's manual page is made from its --version
# (cli/CMakeLists.txt), the Debian package's version is CPACK_PACKAGE_VERSION
# (cmake/linux-package.cmake), and the Windows packages are named by
# scripts/build-windows.sh after CMAKE_PROJECT_VERSION in the build's cache.
if(NOT PROJECT_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "The program's version must have four fields, a.b.c.d, not '${PROJECT_VERSION}'")
endif()
foreach(field IN ITEMS MAJOR MINOR PATCH TWEAK)
  if(PROJECT_VERSION_${field} GREATER 65535)
    message(FATAL_ERROR "Each field of the program's version is at most 65535 (a Windows version resource)")
  endif()
endforeach()
# The version resource's numeric form.
set(KB_VERSION_COMMAS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}")

set(KB_GENERATED_RESOURCES ${PROJECT_BINARY_DIR}/resources)
foreach(program IN ITEMS KontrolniBroj KontrolniBrojNalog)
  configure_file(${PROJECT_SOURCE_DIR}/resources/${program}.rc.in
                 ${KB_GENERATED_RESOURCES}/${program}.rc @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/resources/${program}.manifest.in
                 ${KB_GENERATED_RESOURCES}/${program}.manifest @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/resources/${program}.ico
                 ${KB_GENERATED_RESOURCES}/${program}.ico COPYONLY)
endforeach()
foreach(page IN ITEMS kontrolni-broj.1 kontrolni-broj-nalog.1)
  configure_file(${PROJECT_SOURCE_DIR}/resources/linux/${page}.in
                 ${KB_GENERATED_RESOURCES}/linux/${page} @ONLY)
endforeach()

# The resource script of `program`, added to `target`: recompiled when its manifest or
# icon changes too.
function(kb_add_windows_resources target program)
  set(rc ${KB_GENERATED_RESOURCES}/${program}.rc)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS
    "${KB_GENERATED_RESOURCES}/${program}.manifest;${KB_GENERATED_RESOURCES}/${program}.ico")
  target_sources(${target} PRIVATE ${rc})
endfunction()
