# The command run through a shell, with its standard input from a file (POSIX).
if(UNIX)
  kb_add_gtest(cli_test cli/cli_test.cpp)
  target_compile_definitions(cli_test PRIVATE KB_CLI="$<TARGET_FILE:kontrolni-broj-cli>")
  add_dependencies(cli_test kontrolni-broj-cli)
  kb_add_gtest(cli_ips_test cli/ips_test.cpp)
  target_compile_definitions(cli_ips_test PRIVATE KB_CLI="$<TARGET_FILE:kontrolni-broj-cli>")
  add_dependencies(cli_ips_test kontrolni-broj-cli)
  kb_add_gtest(cli_roundtrip_test cli/roundtrip_test.cpp)
  target_compile_definitions(cli_roundtrip_test PRIVATE KB_CLI="$<TARGET_FILE:kontrolni-broj-cli>")
  add_dependencies(cli_roundtrip_test kontrolni-broj-cli)
endif()

# The help's examples and the manual page (made with the command, POSIX shell).
if(UNIX AND TARGET kontrolni-broj-cli-man)
  kb_add_gtest(cli_help_test cli/help_test.cpp)
  target_compile_definitions(cli_help_test PRIVATE KB_CLI="$<TARGET_FILE:kontrolni-broj-cli>"
                                                   KB_CLI_MAN="${PROJECT_BINARY_DIR}/cli/kontrolni-broj-cli.1")
  add_dependencies(cli_help_test kontrolni-broj-cli kontrolni-broj-cli-man)
endif()

# The command's text in a Windows console (run under Wine by the Windows build).
if(WIN32)
  kb_add_gtest(cli_konzola_test cli/konzola_test.cpp)
  target_link_libraries(cli_konzola_test PRIVATE kb_cli)
endif()

# Files as offices make them, through cmd.exe's redirections on Windows (under Wine)
# and a POSIX shell's elsewhere.
kb_add_gtest(cli_tabele_test cli/tabele_test.cpp)
target_compile_definitions(cli_tabele_test PRIVATE KB_CLI="$<TARGET_FILE:kontrolni-broj-cli>"
                                                   KB_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/cli/fixtures")
add_dependencies(cli_tabele_test kontrolni-broj-cli)

# QR codes read from pictures: the reader on all platforms (under Wine too), the
# command over a folder in a POSIX shell.
# (zlib: the test makes a PNG chunk's checksum.)
if(WIN32)
  set(ZLIB_USE_STATIC_LIBS ON)
endif()
find_package(ZLIB REQUIRED)
kb_add_gtest(cli_slike_test cli/slike_test.cpp)
target_link_libraries(cli_slike_test PRIVATE kb_qr_citac kb_qr ZLIB::ZLIB)
target_compile_definitions(cli_slike_test PRIVATE KB_CLI="$<TARGET_FILE:kontrolni-broj-cli>"
                                                  KB_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/cli/fixtures")
add_dependencies(cli_slike_test kontrolni-broj-cli)
# The other reader, where both are at hand (ZBar, the Windows build's, on Linux): held
# to the same pictures.
if(TARGET kb_qr_citac_zbar AND TARGET kb_qr_citac_zxing)
  if(KB_QR_CITAC STREQUAL "zbar")
    set(kb_drugi_citac zxing)
  else()
    set(kb_drugi_citac zbar)
  endif()
  kb_add_gtest(cli_slike_${kb_drugi_citac}_test cli/slike_test.cpp)
  target_link_libraries(cli_slike_${kb_drugi_citac}_test
                        PRIVATE kb_qr_citac_${kb_drugi_citac} kb_qr ZLIB::ZLIB)
  target_compile_definitions(cli_slike_${kb_drugi_citac}_test
                             PRIVATE KB_BEZ_KOMANDE KB_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/cli/fixtures")
endif()
