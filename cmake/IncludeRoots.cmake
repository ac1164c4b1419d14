# Includes name their folder ("calc/commands.h"), so the include root of a folder is the folder
# above it, which holds every other folder too. Each folder therefore gets a root of its own
# that holds a link to that folder alone: a target sees only the folders of what it links, and
# "window/..." inside calc/ is not found.
#   orvante_include_root(<target> <folder>)
function(orvante_include_root target folder)
    set(root "${PROJECT_BINARY_DIR}/include_roots/${folder}")
    if(NOT IS_SYMLINK "${root}/${folder}")
        file(MAKE_DIRECTORY "${root}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
