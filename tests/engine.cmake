kb_add_gtest(engine_test
  engine/conversions_test.cpp
  engine/checkdigits_test.cpp
  engine/references_test.cpp
)
target_link_libraries(engine_test PRIVATE engine)
