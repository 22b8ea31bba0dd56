# Runs one libFuzzer harness for a bounded time with a fixed seed, starting from its seeds in the
# repository and keeping what it finds in a fresh folder of its own, so the seeds are never written.
# Inputs may take the longest length at once and comparisons guide the search, so the few seconds
# reach the length limits of the files too.
# Called by the tests with -DFUZZER=, -DSEEDS=, -DWORK=, -DMAX_LEN=, -DSECONDS=.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(
  COMMAND ${FUZZER} -seed=1 -max_total_time=${SECONDS} -max_len=${MAX_LEN} -len_control=0 -use_value_profile=1
          -print_final_stats=1
          -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that broke it is in ${WORK}")
endif()
