kb_add_gtest(engine_test
  engine/conversions_test.cpp
  engine/checkdigits_test.cpp
  engine/checkdigits_random_test.cpp
  engine/references_test.cpp
  engine/ips_test.cpp
  engine/ipsread_test.cpp
  engine/oblici_test.cpp
  engine/utf8_test.cpp
  engine/kodiranje_test.cpp
  engine/tabela_test.cpp
  engine/moduli_test.cpp
)
target_link_libraries(engine_test PRIVATE engine)

# The mask language of the masked fields, and their editing model.
kb_add_gtest(maskmodel_test engine/maskmodel_test.cpp engine/maskedtext_test.cpp)
target_link_libraries(maskmodel_test PRIVATE engine)

# Allocations counted while the rules run: a program of its own, as it replaces the
# global operator new.
kb_add_gtest(engine_alloc_test engine/checkdigits_alloc_test.cpp)
target_link_libraries(engine_alloc_test PRIVATE engine)
