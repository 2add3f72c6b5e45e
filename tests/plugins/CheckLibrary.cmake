# Fails unless the plug-in LIBRARY exports its factory alone and needs only the language's own
# libraries. NM and OBJDUMP name the tools.

execute_process(COMMAND "${NM}" --dynamic --defined-only --format=just-symbols "${LIBRARY}"
    OUTPUT_VARIABLE exported OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT exported STREQUAL "CreateAIEngineLib")
    message(FATAL_ERROR "${LIBRARY} exports:\n${exported}")
endif()

execute_process(COMMAND "${OBJDUMP}" --private-headers "${LIBRARY}"
    OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
list(FILTER needed EXCLUDE REGEX " (lib(c|m|stdc\\+\\+|gcc_s|asan|ubsan|tsan)\\.so|ld-linux)")
if(needed)
    message(FATAL_ERROR "${LIBRARY} depends on: ${needed}")
endif()
