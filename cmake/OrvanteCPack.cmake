# The CPack settings every package of ours shares; included last by each packaging folder,
# after it has set its generators and names.
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# Written into CPack's configuration as they are: the description quotes "error", which would
# otherwise end the string there and reach the package as ;error;.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_VENDOR "Olvexa")
set(CPACK_PACKAGE_CONTACT "Olvexa <orvante@olvexa.invalid>")
# Same bytes on every build: the staged files take SOURCE_DATE_EPOCH as their time.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/cpack/ClampFileTimes.cmake")
# scripts/package.sh reads what CPack made from here rather than guessing file names.
set(CPACK_ORVANTE_PACKAGE_LIST "${PROJECT_BINARY_DIR}/packages.txt")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/cpack/ListPackages.cmake")
include(CPack)
