# The program's version resource: a Windows VS_VERSIONINFO block written at build time from
# QUENLO_VERSION_DESCRIPTION (resources/version/Version.json, set where the project's version is
# read from it) and carried in the ELF section ".quenlo.version" of every executable that calls
# quenlo_add_version_resource(). The bytes go in with the assembler's .incbin, so they land in
# the section exactly as written, whatever the compiler's instrumentation (a sanitizer build
# pads C++ arrays, never assembler data).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(QUENLO_VERSION_SECTION .quenlo.version)
set(QUENLO_VERSION_BLOB ${PROJECT_BINARY_DIR}/version_resource/VersionInfo.bin)

function(quenlo_define_version_resource)
  set(dir ${PROJECT_BINARY_DIR}/version_resource)
  set(generator ${PROJECT_SOURCE_DIR}/cmake/make_version_resource.py)
  set(blob ${QUENLO_VERSION_BLOB})
  set(source ${dir}/VersionSection.cpp)
  add_custom_command(OUTPUT ${blob}
    COMMAND Python3::Interpreter ${generator} ${QUENLO_VERSION_DESCRIPTION} ${blob}
    DEPENDS ${generator} ${QUENLO_VERSION_DESCRIPTION}
    COMMENT "Writing the version resource"
    VERBATIM)
  file(CONFIGURE OUTPUT ${source} CONTENT [[
// The version resource, placed in a section of its own.
asm(".pushsection @QUENLO_VERSION_SECTION@,\"a\"\n"
    ".balign 4\n"
    ".incbin \"@blob@\"\n"
    ".popsection\n");
]] @ONLY)
  # The compiler does not see the .incbin file, so the dependency is stated here.
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${blob})
  add_library(quenlo_version_resource OBJECT ${source} ${blob})
  set_target_properties(quenlo_version_resource PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
quenlo_define_version_resource()

# Puts the program's version resource into the executable `target`.
function(quenlo_add_version_resource target)
  target_link_libraries(${target} PRIVATE quenlo_version_resource)
endfunction()
