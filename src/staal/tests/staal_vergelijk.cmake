# A value of a line of the unattended steel output in ${uit} ("<regel> <number>") within 1 % of its hand value.
function(vergelijk regel waarde)
  string(REGEX MATCH "${regel} ([0-9.]+)" gevonden "${uit}")
  if(NOT gevonden)
    message(FATAL_ERROR "no line \"${regel}\":\n${uit}")
  endif()
  set(a ${CMAKE_MATCH_1})
  execute_process(COMMAND awk "BEGIN { a = ${a}; b = ${waarde}; d = a - b; if (d < 0) d = -d; exit !(d <= 0.01 * b) }"
                  RESULT_VARIABLE ok)
  if(NOT ok EQUAL 0)
    message(FATAL_ERROR "\"${regel}\": the program gives ${a}, the hand value is ${waarde}\n${uit}")
  endif()
endfunction()
