# The launcher's fonts are embedded as resources. scripts/setup.sh fetches Vazirmatn and
# Font Awesome from npm into third_party_fonts/; Open Sans comes from Debian's fonts-open-sans.
set(FONT_NPM ${CMAKE_SOURCE_DIR}/third_party_fonts/node_modules)
set(FONT_FILES
  "vazirmatn.ttf=${FONT_NPM}/vazirmatn/fonts/ttf/Vazirmatn-Regular.ttf"
  "vazirmatn-bold.ttf=${FONT_NPM}/vazirmatn/fonts/ttf/Vazirmatn-Bold.ttf"
  "vazirmatn-semibold.ttf=${FONT_NPM}/vazirmatn/fonts/ttf/Vazirmatn-SemiBold.ttf"
  "vazirmatn-medium.ttf=${FONT_NPM}/vazirmatn/fonts/ttf/Vazirmatn-Medium.ttf"
  "fa-solid-900.ttf=${FONT_NPM}/@fortawesome/fontawesome-free/webfonts/fa-solid-900.ttf"
  "opensans.ttf=/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"
  "opensans-bold.ttf=/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf")
set(qrc "<RCC>\n  <qresource prefix=\"/fonts\">\n")
foreach(entry IN LISTS FONT_FILES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 alias)
  list(GET parts 1 file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "Font ${file} is missing: run scripts/setup.sh first")
  endif()
  string(APPEND qrc "    <file alias=\"${alias}\">${file}</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n</RCC>\n")
set(CORVALEN_FONT_QRC ${CMAKE_BINARY_DIR}/generated/fonts.qrc)
file(WRITE ${CORVALEN_FONT_QRC}.in "${qrc}")
configure_file(${CORVALEN_FONT_QRC}.in ${CORVALEN_FONT_QRC} COPYONLY)
