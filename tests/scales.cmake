# The windows at 100, 125, 150 and 200 %. On Linux each scale is a test of its own
# (QT_SCALE_FACTOR on the offscreen platform). Under Wine the scale is the display's
# pixels per inch, set in the registry before each run: scripts/windows/scales-test.sh
# runs the program at each scale, with font smoothing off and on.
if(CMAKE_CROSSCOMPILING AND WIN32)
  add_executable(tst_scales scales/tst_scales.cpp)
  target_link_libraries(tst_scales PRIVATE Qt6::Test kb_ui)
  target_include_directories(tst_scales PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(tst_scales PROPERTIES AUTOMOC ON)
  return()
endif()
kb_add_qtest(tst_scales scales/tst_scales.cpp)
foreach(percent 125 150 200)
  math(EXPR whole "${percent} / 100")
  math(EXPR part "${percent} % 100")
  add_test(NAME tst_scales_${percent} COMMAND tst_scales)
  set_tests_properties(tst_scales_${percent} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${whole}.${part}")
endforeach()
