# Tests of this area are registered here.
kb_add_qtest(tst_maskedit maskedit/tst_maskedit.cpp)
