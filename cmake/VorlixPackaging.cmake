# Debian package: cpack -G DEB in the build folder (or scripts/build-deb.sh).
set(CPACK_PACKAGE_NAME vorlix-ocr)
set(CPACK_PACKAGE_VENDOR "VORLIX")
set(CPACK_PACKAGE_CONTACT "VORLIX OCR maintainers <maintainers@vorlix.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "OCR workstation: scan, recognise and export documents")
set(CPACK_PACKAGE_DESCRIPTION
  "VORLIX OCR gathers page images from image, TIFF and PDF files or from scanners,\n puts them in order, recognises them in Russian, English and other languages,\n shows the result page by page and exports searchable PDF, RTF, DOCX, ODT,\n HTML or plain text.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 7)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries the programs link are found by dpkg-shlibdeps; what they only
# read at run time is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
  ${CMAKE_BINARY_DIR}/engine ${CMAKE_BINARY_DIR}/scanning)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "tesseract-ocr-eng, tesseract-ocr-rus, tesseract-ocr-osd, fonts-dejavu-core, libqt5svg5, qt5-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sane-utils, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
