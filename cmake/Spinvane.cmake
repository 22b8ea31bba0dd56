# The program is built in two layers. The logic of each source folder is a static library of its
# own (spinvane_<folder>) that may use QtCore and QtGui value types but never QtWidgets, so a logic
# file that includes a widget header does not build. The windows of every folder form one library
# above all the logic (spinvane_windows). The libraries of logic depend on one another without a
# cycle, in the order src/CMakeLists.txt adds the folders.

# The logic of one folder: every .cpp, .h and .qrc file in it, so that a new file needs no edit
# here, except the windows named by WINDOWS (file names without extension, each a .cpp/.h pair or
# either one of them), which go to spinvane_windows. LINKS names the logic libraries it stands on.
function(spinvane_library folder)
  cmake_parse_arguments(ARG "" "" "LINKS;WINDOWS" ${ARGN})
  foreach(link ${ARG_LINKS})
    if(link MATCHES "Widgets")
      message(FATAL_ERROR "spinvane_${folder} is logic and must not link ${link}")
    endif()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(window ${ARG_WINDOWS})
    set(found FALSE)
    foreach(extension cpp h)
      set(file ${CMAKE_CURRENT_SOURCE_DIR}/${window}.${extension})
      if(EXISTS ${file})
        list(REMOVE_ITEM sources ${file})
        set_property(GLOBAL APPEND PROPERTY SPINVANE_WINDOW_SOURCES ${file})
        set(found TRUE)
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "spinvane_${folder}: no window ${window}.cpp or ${window}.h")
    endif()
  endforeach()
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

# The windows of every folder, gathered by spinvane_library, above all the logic.
function(spinvane_windows_library)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  get_property(sources GLOBAL PROPERTY SPINVANE_WINDOW_SOURCES)
  add_library(spinvane_windows STATIC ${sources})
  target_include_directories(spinvane_windows PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(spinvane_windows PUBLIC ${ARG_LINKS} Qt6::Widgets)
endfunction()

# The test programs of tests/<folder>, made of the .cpp files in it, each test registered with CTest.
# The tests of the folder's logic form tests_<folder>, which starts a QGuiApplication and links no
# widgets, so that a logic test that reaches for them does not build. The tests named by WINDOWS
# (file names without extension) form tests_<folder>_windows, which links the windows and starts a
# QApplication. LINKS names the logic libraries the tests stand on; the tests that match SLOW (a
# GoogleTest filter) carry the CTest label slow.
function(spinvane_tests folder)
  cmake_parse_arguments(ARG "" "SLOW" "LINKS;WINDOWS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(windows)
  foreach(window ${ARG_WINDOWS})
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${window}.cpp)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "tests_${folder}: no window test ${window}.cpp")
    endif()
    list(REMOVE_ITEM sources ${file})
    list(APPEND windows ${file})
  endforeach()
  if(sources)
    spinvane_test_program(tests_${folder} "${sources}" "${ARG_LINKS}" "${ARG_SLOW}")
  endif()
  if(windows)
    spinvane_test_program(tests_${folder}_windows "${windows}" "${ARG_LINKS};spinvane_windows" "${ARG_SLOW}")
    target_compile_definitions(tests_${folder}_windows PRIVATE SPINVANE_TEST_WINDOWS)
  endif()
endfunction()

# One program of spinvane_tests; the windows it links bring Qt Widgets with them.
function(spinvane_test_program name sources links slow)
  add_executable(${name} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/test_main.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE SPINVANE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  target_link_libraries(${name} PRIVATE ${links} GTest::gtest GTest::gmock Qt6::Gui Qt6::Test)
  gtest_discover_tests(${name} TEST_FILTER "-${slow}"
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${name} TEST_FILTER "${slow}"
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS slow
                       DISCOVERY_TIMEOUT 60)
endfunction()
