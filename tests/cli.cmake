# The command run through a shell, with its standard input from a file (POSIX).
if(UNIX)
  kb_add_gtest(cli_test cli/cli_test.cpp)
  target_compile_definitions(cli_test PRIVATE KB_CLI="$<TARGET_FILE:kontrolni-broj-cli>")
  add_dependencies(cli_test kontrolni-broj-cli)
  kb_add_gtest(cli_ips_test cli/ips_test.cpp)
  target_compile_definitions(cli_ips_test PRIVATE KB_CLI="$<TARGET_FILE:kontrolni-broj-cli>")
  add_dependencies(cli_ips_test kontrolni-broj-cli)
endif()

# The command's formats against the masked fields' own mask model (in the engine: no Qt).
kb_add_gtest(cli_formats_test cli/formats_test.cpp)
target_link_libraries(cli_formats_test PRIVATE kb_cli)
