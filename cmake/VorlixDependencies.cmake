# Every third-party package the project builds against, found once here so
# that all targets agree on versions and imported target names.
find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Widgets Svg Test WebEngineWidgets LinguistTools)
find_package(Threads REQUIRED)

find_package(Boost 1.74 REQUIRED COMPONENTS log log_setup filesystem thread date_time system)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SANE REQUIRED IMPORTED_TARGET sane-backends)
pkg_check_modules(POPPLER_QT5 REQUIRED IMPORTED_TARGET poppler-qt5)
pkg_check_modules(PODOFO REQUIRED IMPORTED_TARGET libpodofo)
pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract)
pkg_check_modules(LEPTONICA REQUIRED IMPORTED_TARGET lept)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

find_path(FREEIMAGE_INCLUDE_DIR FreeImage.h REQUIRED)
find_library(FREEIMAGE_LIBRARY NAMES freeimage REQUIRED)
if(NOT TARGET FreeImage::FreeImage)
  add_library(FreeImage::FreeImage UNKNOWN IMPORTED)
  set_target_properties(FreeImage::FreeImage PROPERTIES
    IMPORTED_LOCATION ${FREEIMAGE_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${FREEIMAGE_INCLUDE_DIR})
endif()

# Tesseract's English language data: its presence tells that the OCR engine
# is installed and usable.
find_file(VORLIX_ENGINE_MARKER eng.traineddata
  PATHS /usr/share/tesseract-ocr/5/tessdata /usr/share/tesseract-ocr/4.00/tessdata
        /usr/share/tessdata /usr/local/share/tessdata
  NO_DEFAULT_PATH)
if(NOT VORLIX_ENGINE_MARKER)
  message(WARNING "Tesseract English language data not found; the program will report a missing OCR engine")
  set(VORLIX_ENGINE_MARKER /usr/share/tesseract-ocr/5/tessdata/eng.traineddata)
endif()
get_filename_component(VORLIX_TESSDATA_DIR ${VORLIX_ENGINE_MARKER} DIRECTORY)
