# The slip window of kontrolni-broj-nalog; its pictures and PDFs read back with
# zbarimg and poppler-utils where they are (the Windows build under Wine skips that).
# The printing tests hand the printer to a PDF file (QPrinter).
find_package(Qt6 6.4 REQUIRED COMPONENTS PrintSupport)
kb_add_qtest(tst_nalog nalog/tst_nalog.cpp)
target_link_libraries(tst_nalog PRIVATE kb_nalog Qt6::PrintSupport)
# The code the window saves is compared with the command's (POSIX, as the command's
# own tests).
if(UNIX)
  target_compile_definitions(tst_nalog PRIVATE KB_CLI="$<TARGET_FILE:kontrolni-broj-cli>")
  add_dependencies(tst_nalog kontrolni-broj-cli)
endif()

# The slip window reads a code: a picture file, a picture or a payload pasted; the
# dialog's verdicts compared with the command's "proveri slika" (POSIX).
kb_add_qtest(tst_kod nalog/tst_kod.cpp)
target_link_libraries(tst_kod PRIVATE kb_nalog)
if(UNIX)
  target_compile_definitions(tst_kod PRIVATE KB_CLI="$<TARGET_FILE:kontrolni-broj-cli>")
  add_dependencies(tst_kod kontrolni-broj-cli)
endif()

# The Group Policy templates of the slip window's presets; on Windows the policy key.
kb_add_qtest(tst_smernice nalog/tst_smernice.cpp)
target_link_libraries(tst_smernice PRIVATE kb_nalog)
target_compile_definitions(tst_smernice PRIVATE KB_POLICY_DIR="${PROJECT_SOURCE_DIR}/resources/windows/policy")

# The slips of a 1,000-row table from the slip program's command line, every code read
# back from the PDF and compared with the command's payloads (POSIX, poppler-utils and
# zbarimg).
if(UNIX)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME nalog_tabela_pdf
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/nalog/tabela_pdf.py
                   $<TARGET_FILE:KontrolniBrojNalog> $<TARGET_FILE:kontrolni-broj-cli>)
endif()
