# One static library per source folder, made of every .cpp (and .qrc) file in it, so that a new
# file needs no edit here. The folder's own CMakeLists.txt names what the library links to.
function(spinvane_library folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT sources)
    # A folder not written yet still links, so that its dependants need no change when it is.
    add_library(spinvane_${folder} INTERFACE)
    target_include_directories(spinvane_${folder} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(spinvane_${folder} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(spinvane_${folder} STATIC ${sources})
  target_include_directories(spinvane_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(spinvane_${folder} PUBLIC ${ARG_LINKS})
endfunction()

# One test program per tests/<folder>, made of every .cpp file in it, each test registered with CTest.
function(spinvane_tests folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${folder} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/test_main.cpp)
  target_include_directories(tests_${folder} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(tests_${folder} PRIVATE SPINVANE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  target_link_libraries(tests_${folder} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test)
  gtest_discover_tests(tests_${folder}
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       DISCOVERY_TIMEOUT 60)
endfunction()
