# The monkey test: a long seeded run of random input over the whole program.
kb_add_qtest(tst_monkey monkey/tst_monkey.cpp monkey/events.cpp monkey/events.h)
set_tests_properties(tst_monkey PROPERTIES LABELS monkey)
