# Run by CPack on its staged install, before the Debian package is made: compresses the manual
# page and the changelog as Debian's policy asks (gzip -9n: no name or time in the header, so the
# package's bytes do not depend on when it was made).
file(GLOB_RECURSE pages ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man6/*.6
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/vantrel/changelog)
if(NOT pages)
  message(FATAL_ERROR "no manual page or changelog in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf ${page} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${page} failed")
  endif()
endforeach()
