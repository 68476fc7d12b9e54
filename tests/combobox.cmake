# Tests of this area are registered here.
kb_add_qtest(combobox_test combobox/combobox_test.cpp)
