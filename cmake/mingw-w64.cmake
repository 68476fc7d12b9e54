# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads).
# KB_QT_PREFIX, when set (cache or environment), is where Qt for Windows is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KB_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KB_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KB_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KB_MINGW_TRIPLET}-windres)

if(NOT KB_QT_PREFIX AND DEFINED ENV{KB_QT_PREFIX})
  set(KB_QT_PREFIX "$ENV{KB_QT_PREFIX}")
endif()
set(KB_QT_PREFIX "${KB_QT_PREFIX}" CACHE PATH "Qt for Windows")
if(NOT KB_GTEST_PREFIX AND DEFINED ENV{KB_GTEST_PREFIX})
  set(KB_GTEST_PREFIX "$ENV{KB_GTEST_PREFIX}")
endif()
set(KB_GTEST_PREFIX "${KB_GTEST_PREFIX}" CACHE PATH "GoogleTest for Windows")

# KB_QRLIBS_PREFIX: the QR and picture libraries for Windows (libqrencode, libzbar,
# libpng, libjpeg, giflib, stb_image: scripts/windows/build-qrlibs.sh).
if(NOT KB_QRLIBS_PREFIX AND DEFINED ENV{KB_QRLIBS_PREFIX})
  set(KB_QRLIBS_PREFIX "$ENV{KB_QRLIBS_PREFIX}")
endif()
set(KB_QRLIBS_PREFIX "${KB_QRLIBS_PREFIX}" CACHE PATH "The QR and picture libraries for Windows")

set(CMAKE_FIND_ROOT_PATH /usr/${KB_MINGW_TRIPLET})
foreach(prefix IN ITEMS "${KB_QT_PREFIX}" "${KB_GTEST_PREFIX}" "${KB_QRLIBS_PREFIX}")
  if(prefix)
    list(APPEND CMAKE_FIND_ROOT_PATH "${prefix}")
  endif()
endforeach()
list(APPEND CMAKE_PREFIX_PATH ${KB_QT_PREFIX} ${KB_GTEST_PREFIX} ${KB_QRLIBS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows programs built here run under Wine (tests, try_run).
find_program(KB_WINE wine)
if(KB_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KB_WINE})
endif()
