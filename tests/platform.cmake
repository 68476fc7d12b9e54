# Tests of this area are registered here.
kb_add_qtest(tst_platform platform/tst_platform.cpp)
kb_add_qtest(tst_fonts platform/tst_fonts.cpp)
kb_add_qtest(tst_pictures platform/tst_pictures.cpp support/picturefiles.h)
