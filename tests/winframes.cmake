# Windows framed by Windows itself: the styles the window system reports, on Qt's
# windows platform only (the offscreen platform has no native windows). Built for
# Windows and run under Wine.
if(WIN32)
  add_executable(tst_winframes winframes/tst_winframes.cpp)
  target_link_libraries(tst_winframes PRIVATE Qt6::Test kb_ui)
  target_include_directories(tst_winframes PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(tst_winframes PROPERTIES AUTOMOC ON)
  add_test(NAME tst_winframes_windows
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/support/wine-qtest.sh $<TARGET_FILE:tst_winframes>
            -platform windows)
  set_tests_properties(tst_winframes_windows PROPERTIES LABELS windows-platform RUN_SERIAL ON)
endif()
