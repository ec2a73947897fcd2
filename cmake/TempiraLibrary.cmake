# tempira_library(name DIRS dir... INCLUDES dir... LIBS lib...)
# A static library of every .cpp and .h in the given folders, so that adding a
# file needs no edit here.
function(tempira_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;INCLUDES;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# tempira_test(name LIBS lib...): one GoogleTest program of every .cpp in the
# current folder, each test run by ctest offscreen in a folder of its own.
function(tempira_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE tempira_test_support ${ARG_LIBS})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen\\;XDG_RUNTIME_DIR=/tmp/tempira-runtime\\;TEMPIRA_SOURCE=${PROJECT_SOURCE_DIR}" TIMEOUT 120)
endfunction()
