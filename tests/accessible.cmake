# Names and roles that a screen reader announces, read from the accessible tree.
kb_add_qtest(tst_accessible accessible/tst_accessible.cpp)
