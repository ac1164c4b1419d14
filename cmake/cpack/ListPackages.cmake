# CPack post-build script: appends the packages this generator made, one path a line, where
# CPack puts them once it is done (it runs this while they are still in its own folder).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${package}" NAME)
    file(APPEND "${CPACK_ORVANTE_PACKAGE_LIST}" "${CPACK_PACKAGE_DIRECTORY}/${name}\n")
endforeach()
