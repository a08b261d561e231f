# Runs one baker, unless it was merely linked again and neither it nor its inputs differ from last time.
set(fingerprint)
foreach(file ${BAKER} ${INPUTS})
    file(SHA1 ${file} hash)
    string(APPEND fingerprint "${hash} ${file}\n")
endforeach()

if(EXISTS ${STAMP})
    file(READ ${STAMP} previous)
endif()
if(NOT fingerprint STREQUAL previous)
    # A run that stops half way leaves files that match no fingerprint, not even the last one.
    file(REMOVE ${STAMP})
    # The drivers that bakers draw and speak with keep their memory until the process ends.
    set(ENV{ASAN_OPTIONS} detect_leaks=0)
    execute_process(COMMAND ${BAKER} ${SOURCES} ${BAKED} COMMAND_ERROR_IS_FATAL ANY)
endif()
file(WRITE ${STAMP} "${fingerprint}")
