# Tests of this area are registered here.
kb_add_qtest(tst_glavni glavni/tst_glavni.cpp)
