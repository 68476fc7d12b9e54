# Tests of this area are registered here.
kb_add_qtest(racun_window racun/tst_racun.cpp)
