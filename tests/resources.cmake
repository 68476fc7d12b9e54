# The pictures compiled into the program.
kb_add_gtest(resources_test resources/pictures_test.cpp)
target_link_libraries(resources_test PRIVATE kb_resources)
target_compile_definitions(resources_test PRIVATE KB_ICONS_DIR="${PROJECT_SOURCE_DIR}/resources/icons")

# The Windows resource script as cmake/version.cmake generated it, compiled here with the
# MinGW resource compiler; it must carry the project's version.
find_program(KB_WINDRES_PROGRAM x86_64-w64-mingw32-windres)
if(NOT KB_WINDRES_PROGRAM)
  set(KB_WINDRES_PROGRAM "")
endif()
kb_add_gtest(resources_rc_test resources/rc_test.cpp)
target_compile_definitions(resources_rc_test PRIVATE
  KB_WINDRES="${KB_WINDRES_PROGRAM}"
  KB_RC_FILE="${KB_GENERATED_RESOURCES}/KontrolniBroj.rc"
  KB_RES_FILE="${CMAKE_CURRENT_BINARY_DIR}/KontrolniBroj.res"
  KB_VERSION="${PROJECT_VERSION}"
  KB_VERSION_FIELDS=${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}
)

# The release history, written by hand, names the project's version as its newest
# release: the Debian changelog's first entry and the metainfo's first release.
add_test(NAME resources_version_history
  COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION}
          -DCHANGELOG=${PROJECT_SOURCE_DIR}/resources/linux/changelog
          -DMETAINFO=${PROJECT_SOURCE_DIR}/resources/linux/rs.sud.kalnor.KontrolniBroj.metainfo.xml
          -P ${CMAKE_CURRENT_SOURCE_DIR}/resources/version_history.cmake)

# The resources as compiled into the Windows program: icon, version block, manifest,
# read from the .exe on the build machine.
if(CMAKE_CROSSCOMPILING AND WIN32)
  add_test(NAME exe_resources
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/resources/exe_resources.sh
            $<TARGET_FILE:KontrolniBroj> ${PROJECT_SOURCE_DIR}/resources/KontrolniBroj.ico
            ${PROJECT_VERSION})
endif()
