# Runs a scenario through pelmora-sim and fails when the transcript differs from the expected one.
execute_process(COMMAND ${SIM} run ${SCENARIO} ${ARGS} OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pelmora-sim run ${SCENARIO} exited with ${rc}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "transcript of ${SCENARIO} differs from ${EXPECTED}:\n${actual}")
endif()
