# The newest release of the hand-written history is the project's version:
# cmake -DVERSION=a.b.c.d -DCHANGELOG=... -DMETAINFO=... -P version_history.cmake
# A release raises the version in CMakeLists.txt and adds its entry to both; an entry
# forgotten in either fails here.
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^kontrolni-broj \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG}: the first line is not an entry's heading: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG}: the newest entry is ${CMAKE_MATCH_1}, the version ${VERSION}")
endif()

file(READ "${METAINFO}" metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "${METAINFO}: no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: the newest release is ${CMAKE_MATCH_1}, the version ${VERSION}")
endif()
message(STATUS "The changelog and the metainfo name ${VERSION} as the newest release.")
