# Run by CPack on the staged install before the Debian package is made: adds what Debian policy
# asks of every package beyond a plain install: the copyright file, a changelog, and manual
# pages compressed with gzip -9n (no timestamp, so the bytes repeat).
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/${CPACK_QUENLO_DOC_DIR})

file(WRITE ${doc}/copyright "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}
Source: ${CPACK_DEBIAN_PACKAGE_HOMEPAGE}
Comment: The reference tables built into the program carry the terms of their data
 sources, listed with their licences in /usr/share/doc/${CPACK_PACKAGE_NAME}/NOTICE.

Files: *
Copyright: 2026 Orvane
License: Apache-2.0
 On Debian systems, the full text of the Apache License 2.0 is in
 /usr/share/common-licenses/Apache-2.0.
")

string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${doc}/changelog "\
${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Release ${CPACK_PACKAGE_VERSION}.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${date}
")

file(GLOB_RECURSE to_compress ${root}/${CPACK_QUENLO_MAN_DIR}/*)
list(APPEND to_compress ${doc}/changelog)
foreach(file IN LISTS to_compress)
  execute_process(COMMAND gzip -9n ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
