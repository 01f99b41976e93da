# Runs pelmora-sim with ARGS (a list) and fails unless it exits with STATUS and prints MATCH.
execute_process(COMMAND ${SIM} ${ARGS} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL STATUS OR NOT "${out}${err}" MATCHES "${MATCH}")
    message(FATAL_ERROR "pelmora-sim ${ARGS}: status ${rc}, wanted ${STATUS} and \"${MATCH}\":\n${out}${err}")
endif()
