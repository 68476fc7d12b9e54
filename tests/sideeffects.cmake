# The real program in a scripted session under strace on a private X display: no file
# written or created, no program started, no socket but local ones; on a machine
# without and with a session bus. Linux tooling, and not in the sanitizer build
# (LeakSanitizer does not run under a tracer).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING
   AND NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
  foreach(mode nobus bus)
    add_test(NAME no_side_effects_${mode}
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sideeffects/session.sh
              $<TARGET_FILE:KontrolniBroj> ${mode})
    set_tests_properties(no_side_effects_${mode} PROPERTIES LABELS strace RUN_SERIAL ON TIMEOUT 180)
  endforeach()
  # The slip window: a slip typed and its code copied are written nowhere. What was
  # copied is read back from the clipboard by a small reader of its own.
  add_executable(kb_clipboard_text sideeffects/clipboard.cpp)
  target_link_libraries(kb_clipboard_text PRIVATE Qt6::Gui)
  add_test(NAME no_side_effects_nalog
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sideeffects/session.sh
            $<TARGET_FILE:KontrolniBrojNalog> nobus nalog $<TARGET_FILE:kb_clipboard_text>)
  set_tests_properties(no_side_effects_nalog PROPERTIES LABELS strace RUN_SERIAL ON TIMEOUT 180)
endif()
