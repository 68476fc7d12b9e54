# The monkey test: a long seeded run of random input over the whole program. Not in
# the Windows build, whose tests run under Wine twice over within CI's time.
if(NOT (CMAKE_CROSSCOMPILING AND WIN32))
  kb_add_qtest(tst_monkey monkey/tst_monkey.cpp monkey/events.cpp monkey/events.h)
  set_tests_properties(tst_monkey PROPERTIES LABELS monkey)
endif()
