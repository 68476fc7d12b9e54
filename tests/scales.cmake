# The windows at 100, 125, 150 and 200 %. On Linux each scale is a test of its own
# (QT_SCALE_FACTOR); under Wine the scale is the display's (scripts/windows/scales-test.sh).
kb_add_qtest(tst_scales scales/tst_scales.cpp)
if(NOT (CMAKE_CROSSCOMPILING AND WIN32))
  foreach(percent 125 150 200)
    math(EXPR whole "${percent} / 100")
    math(EXPR part "${percent} % 100")
    add_test(NAME tst_scales_${percent} COMMAND tst_scales)
    set_tests_properties(tst_scales_${percent} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${whole}.${part}")
  endforeach()
endif()
