# The build tree gets a resources folder of links to ours, plus the fonts from their packages.
set(resources ${PROJECT_BINARY_DIR}/resources)
set(installed ${CMAKE_INSTALL_DATADIR}/vorlis)
file(MAKE_DIRECTORY ${resources}/fonts)

file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true resources/* docs/guide)
foreach(folder IN LISTS folders)
    cmake_path(GET folder FILENAME name)
    file(RELATIVE_PATH target ${resources} ${folder})
    file(CREATE_LINK ${target} ${resources}/${name} SYMBOLIC)
    install(DIRECTORY ${folder} DESTINATION ${installed})
endforeach()

foreach(font Inter-Medium.otf Inter-SemiBold.otf DejaVuSansMono.ttf)
    find_file(VORLIS_FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts PATH_SUFFIXES opentype/inter truetype/dejavu)
    file(COPY_FILE ${VORLIS_FONT_${font}} ${resources}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()
install(DIRECTORY ${resources}/fonts DESTINATION ${installed})
