# The program is built in layers, one folder each. The logic of each folder under src/ except ui/
# is a static library of its own (spinvane_<folder>) that may use QtCore and QtGui value types but
# never QtWidgets; the windows, all under src/ui/, form one library above all the logic
# (spinvane_windows). The libraries of logic depend on one another without a cycle, in the order
# src/CMakeLists.txt adds the folders.

# Qt's include folder also holds QtWidgets/, so <QtWidgets/QWidget> would be found from any library.
# The logic libraries search first a folder that answers every header of QtWidgets/ with an error,
# and never get QtWidgets/ itself, so a logic file that includes a widget header does not build.
function(spinvane_widget_barrier out)
  get_target_property(widget_includes Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  set(widget_headers)
  foreach(dir ${widget_includes})
    if(dir MATCHES "/QtWidgets$" AND IS_DIRECTORY ${dir})
      file(GLOB widget_headers RELATIVE ${dir} ${dir}/*)
    endif()
  endforeach()
  if(NOT widget_headers)
    message(FATAL_ERROR "Qt Widgets' headers not found in ${widget_includes}")
  endif()
  set(barrier ${PROJECT_BINARY_DIR}/widget_barrier)
  foreach(header ${widget_headers})
    set(file ${barrier}/QtWidgets/${header})
    if(NOT EXISTS ${file})
      file(WRITE ${file} "#error \"QtWidgets/${header}: only the windows under src/ui/ may use Qt Widgets\"\n")
    endif()
  endforeach()
  set(${out} ${barrier} PARENT_SCOPE)
endfunction()
spinvane_widget_barrier(SPINVANE_WIDGET_BARRIER)

# What every target of logic searches for its includes: the barrier first, then src/.
function(spinvane_logic_includes target)
  target_include_directories(${target} BEFORE PRIVATE ${SPINVANE_WIDGET_BARRIER})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# The logic of one folder: every .cpp, .h and .qrc file in it, so that a new file needs no edit
# here. LINKS names the logic libraries it stands on.
function(spinvane_library folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  foreach(link ${ARG_LINKS})
    if(link MATCHES "Widgets")
      message(FATAL_ERROR "spinvane_${folder} is logic and must not link ${link}")
    endif()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(spinvane_${folder} STATIC ${sources})
  spinvane_logic_includes(spinvane_${folder})
  target_link_libraries(spinvane_${folder} PUBLIC ${ARG_LINKS})
endfunction()

# The windows: every .cpp and .h under src/ui/, above all the logic.
function(spinvane_windows_library)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(spinvane_windows STATIC ${sources})
  target_include_directories(spinvane_windows PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(spinvane_windows PUBLIC ${ARG_LINKS} Qt6::Widgets)
endfunction()

# The test programs of tests/<folder>, made of the .cpp files in it, each test registered with CTest.
# The tests of a logic folder form tests_<folder>, which starts a QGuiApplication and, like the
# logic, cannot include a widget header nor link Qt Widgets. The tests of the windows, every .cpp
# under tests/ui/, form tests_ui, which links the windows and starts a QApplication. LINKS names the
# libraries the tests stand on; the tests that match SLOW (a GoogleTest filter) carry the CTest
# label slow.
function(spinvane_tests folder)
  cmake_parse_arguments(ARG "" "SLOW" "LINKS" ${ARGN})
  set(name tests_${folder})
  if(folder STREQUAL "ui")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  endif()
  add_executable(${name} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/test_main.cpp)
  if(folder STREQUAL "ui")
    target_compile_definitions(${name} PRIVATE SPINVANE_TEST_WINDOWS)
  else()
    spinvane_logic_includes(${name})
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE SPINVANE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock Qt6::Gui Qt6::Test)
  spinvane_register_tests(${name} ${folder}/ "${ARG_SLOW}")
endfunction()

# Registers the tests of a program with CTest once it is built, each name after the prefix: the
# slow ones one by one with the label slow, the rest one CTest test per GoogleTest suite
# (cmake/SuiteTests.cmake).
function(spinvane_register_tests name prefix slow)
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D PREFIX=${prefix}
                             -D "SLOW=${slow}" -D OUTPUT=${listing} -D ENVIRONMENT=QT_QPA_PLATFORM=offscreen
                             -P ${PROJECT_SOURCE_DIR}/cmake/SuiteTests.cmake
                     VERBATIM)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include}
       "if(EXISTS [=[${listing}]=])\n  include([=[${listing}]=])\nelse()\n"
       "  add_test([=[${name}_NOT_BUILT]=] [=[${name}_NOT_BUILT]=])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
