cmake_minimum_required(VERSION 3.25)

# Run after a test program is built: lists its tests and writes the CTest file that registers
# them. The tests that match the slow filter are registered one by one with the label slow; the
# rest as one CTest test per GoogleTest suite, so that the quick tests start one process per suite
# instead of one per test. Expects PROGRAM, PREFIX (put before each CTest name, so that suites of
# one name in two programs stay apart), SLOW (a GoogleTest filter), OUTPUT and ENVIRONMENT.

function(list_tests filter out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} ${PROGRAM} --gtest_list_tests --gtest_filter=${filter}
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result})")
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suite "")
  set(tests)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " *#.*" "" line "${line}")
    if(line MATCHES "^([^ ].*)\\.$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  (.+)$")
      list(APPEND tests "${suite}.${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} ${tests} PARENT_SCOPE)
endfunction()

list_tests("-${SLOW}" quick)
list_tests("${SLOW}" slow)

set(script "")
set(suites)
foreach(test IN LISTS quick)
  string(REGEX REPLACE "\\.[^.]*$" "" suite "${test}")
  if(NOT suite IN_LIST suites)
    list(APPEND suites "${suite}")
  endif()
endforeach()
foreach(suite IN LISTS suites)
  string(APPEND script "add_test([=[${PREFIX}${suite}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*-${SLOW}]=])\n"
                       "set_tests_properties([=[${PREFIX}${suite}]=] PROPERTIES ENVIRONMENT [=[${ENVIRONMENT}]=])\n")
endforeach()
foreach(test IN LISTS slow)
  string(APPEND script "add_test([=[${PREFIX}${test}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${test}]=])\n"
                       "set_tests_properties([=[${PREFIX}${test}]=] PROPERTIES ENVIRONMENT [=[${ENVIRONMENT}]=] LABELS slow)\n")
endforeach()
file(WRITE ${OUTPUT} "${script}")
