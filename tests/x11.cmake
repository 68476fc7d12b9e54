# Windows framed by a real window manager: an X display of its own (Xvfb) with
# openbox, started by with-openbox.sh for the test. Needs the xcb headers.
if(UNIX AND NOT APPLE)
  find_path(KB_XCB_INCLUDE_DIR xcb/xcb.h)
  find_library(KB_XCB_LIBRARY xcb)
  if(KB_XCB_INCLUDE_DIR AND KB_XCB_LIBRARY)
    add_executable(tst_frames x11/tst_frames.cpp)
    target_link_libraries(tst_frames PRIVATE Qt6::Test kb_ui ${KB_XCB_LIBRARY})
    target_include_directories(tst_frames PRIVATE
      ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR} ${KB_XCB_INCLUDE_DIR})
    set_target_properties(tst_frames PROPERTIES AUTOMOC ON)
    add_test(NAME tst_frames
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x11/with-openbox.sh $<TARGET_FILE:tst_frames>)
    set_tests_properties(tst_frames PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
  else()
    message(STATUS "xcb headers not found: the window-manager tests are not built")
  endif()
endif()
