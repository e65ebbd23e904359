# The licence and notice, installed beside the program's documentation, and the Debian package
# made from the install by `cpack` (`make package`). The code's licence is Apache-2.0 (LICENSE);
# NOTICE lists the data sources' terms.
include(GNUInstallDirs)
set(QUENLO_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quenlo)
install(FILES LICENSE NOTICE DESTINATION ${QUENLO_DOC_DIR})

set(QUENLO_PACKAGE_MAINTAINER "Orvane <quenlo@orvane.example>"
  CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenlo)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "lookup tool for Chinese phone, area, post and ID-card codes")
# Lines of at most 80 characters, as Debian asks of a package description.
set(CPACK_PACKAGE_DESCRIPTION "\
Quenlo looks up everyday Chinese codes: the region of a mobile number
segment, the city of a long-distance area code, the country of a dialling
code, the place of a postcode and the region of an identity-card number,
and lists the codes of a place name. All reference data is built in.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUENLO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.orvane.example/quenlo/)
# The libraries come from dpkg-shlibdeps; the font is what the window's Chinese text needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wqy-zenhei)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianPackageDocs.cmake)
# CPack hands on only CPACK_* variables to that script.
set(CPACK_QUENLO_DOC_DIR ${QUENLO_DOC_DIR})
set(CPACK_QUENLO_MAN_DIR ${CMAKE_INSTALL_MANDIR})
include(CPack)
