# The licence and notice, installed beside the program's documentation (debian/ builds the
# Debian packages from this install). The code's licence is Apache-2.0 (LICENSE); NOTICE lists
# the data sources' terms.
include(GNUInstallDirs)
install(FILES LICENSE NOTICE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quenlo)

# The release tarball, quenlo-<version>.tar.xz: the files git tracks at HEAD, under the folder
# quenlo-<version>/, with the commit's time on every file, so that the bytes repeat.
set(QUENLO_DIST_NAME quenlo-${PROJECT_VERSION})
add_custom_target(dist
  COMMAND git -C ${PROJECT_SOURCE_DIR} -c "tar.tar.xz.command=xz -6 -T1 -c" archive
          --format=tar.xz --prefix=${QUENLO_DIST_NAME}/
          --output=${PROJECT_BINARY_DIR}/${QUENLO_DIST_NAME}.tar.xz HEAD
  COMMENT "Making ${QUENLO_DIST_NAME}.tar.xz from the files git tracks at HEAD"
  VERBATIM)
