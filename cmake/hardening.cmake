# Debian's hardening flags, as its own packages are built with: dpkg-buildflags with
# every hardening feature on (stack protector, _FORTIFY_SOURCE, format checks, full
# RELRO with -z now, PIE) and the build path mapped away (-ffile-prefix-map, which
# dpkg-buildflags gives for the folder it is run in: the sources). Its -g -O2 are left
# to the build type. dpkg 1.21 (Debian 12) knows no control-flow protection yet
# (1.22's hardening=+branch): -fcf-protection is added where the compiler has it.
#
# Native Linux builds only: a cross build for Windows and the sanitizer builds (the
# asan and fuzz presets) keep their own flags. KB_HARDENING=OFF leaves them out.
if(WIN32 OR CMAKE_CROSSCOMPILING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux"
   OR CMAKE_CXX_FLAGS MATCHES "sanitize")
  return()
endif()
option(KB_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(NOT KB_HARDENING)
  return()
endif()
find_program(KB_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT KB_DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags not found (Debian: dpkg-dev): built without hardening flags")
  return()
endif()

function(kb_buildflags variable flag)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            DEB_CXXFLAGS_MAINT_STRIP=-g\ -O2 ${KB_DPKG_BUILDFLAGS} --get ${flag}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()
kb_buildflags(kb_cppflags CPPFLAGS)
kb_buildflags(kb_cxxflags CXXFLAGS)
kb_buildflags(kb_ldflags LDFLAGS)

include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fcf-protection KB_HAVE_CF_PROTECTION)
if(KB_HAVE_CF_PROTECTION AND NOT "-fcf-protection" IN_LIST kb_cxxflags)
  list(APPEND kb_cxxflags -fcf-protection)
endif()
# A build folder outside the sources is mapped away as well.
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" kb_binary_inside)
if(NOT kb_binary_inside)
  list(APPEND kb_cxxflags "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
endif()

# _FORTIFY_SOURCE needs an optimised build; glibc warns about it in every file of one
# that is not.
list(TRANSFORM kb_cppflags REPLACE "^(-D_FORTIFY_SOURCE=.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
add_compile_options(${kb_cppflags} ${kb_cxxflags})
add_link_options(${kb_ldflags})
# PIE is built into Debian's compilers (dpkg-buildflags: "hardening builtins: pie"); the
# engine keeps -fPIE rather than the slower -fPIC a POSITION_INDEPENDENT_CODE would give.
message(STATUS "Hardening flags: ${kb_cppflags} ${kb_cxxflags} | ${kb_ldflags}")
