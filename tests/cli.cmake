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

# Files as offices make them, through cmd.exe's redirections on Windows (under Wine)
# and a POSIX shell's elsewhere.
kb_add_gtest(cli_tabele_test cli/tabele_test.cpp)
target_compile_definitions(cli_tabele_test PRIVATE KB_CLI="$<TARGET_FILE:kontrolni-broj-cli>"
                                                   KB_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/cli/fixtures")
add_dependencies(cli_tabele_test kontrolni-broj-cli)
