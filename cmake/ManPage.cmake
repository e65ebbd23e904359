# quenlo_add_man_page(TARGET NAME): the manual page TARGET.1, made from the program's --help and
# --version by Debian's help2man, built with everything and installed. NAME is its one-line
# description.
include(GNUInstallDirs)
find_program(HELP2MAN help2man)

function(quenlo_add_man_page target name)
  if(NOT HELP2MAN)
    message(WARNING "help2man not found: the manual page ${target}.1 is not made (scripts/setup installs it)")
    return()
  endif()
  set(man_page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  add_custom_command(OUTPUT ${man_page}
    COMMAND ${HELP2MAN} --no-info --section=1 --source=Quenlo "--name=${name}"
            --output=${man_page} $<TARGET_FILE:${target}>
    DEPENDS ${target}
    VERBATIM)
  add_custom_target(${target}-man ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
