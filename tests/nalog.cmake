# The slip window of kontrolni-broj-nalog; its pictures and PDFs read back with
# zbarimg and poppler-utils where they are (the Windows build under Wine skips that).
kb_add_qtest(tst_nalog nalog/tst_nalog.cpp)
target_link_libraries(tst_nalog PRIVATE kb_nalog)
