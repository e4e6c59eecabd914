# Writes the bash completion script that the program prints: cmake -DPROGRAM=... -DOUTPUT=... -P
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${PROGRAM} --completion bash OUTPUT_FILE ${OUTPUT}.new RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.new)
  message(FATAL_ERROR "${PROGRAM} --completion bash failed: ${result}")
endif()
file(RENAME ${OUTPUT}.new ${OUTPUT})
