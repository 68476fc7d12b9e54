# Tests of this area are registered here.
kb_add_qtest(tst_provera provera/tst_provera.cpp)
