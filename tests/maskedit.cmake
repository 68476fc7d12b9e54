# Tests of this area are registered here.
kb_add_gtest(maskmodel_test maskedit/maskmodel_test.cpp)
target_link_libraries(maskmodel_test PRIVATE engine)
kb_add_qtest(tst_maskedit maskedit/tst_maskedit.cpp)
