# Warnings on for every target of ours; errors where the preset asks for them (CI does).
function(orvante_set_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${ORVANTE_WARNINGS_AS_ERRORS}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
            -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
            $<$<BOOL:${ORVANTE_WARNINGS_AS_ERRORS}>:-Werror>)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        # GCC 12 reports a false -Wrestrict inside libstdc++'s std::u16string concatenation
        # when it inlines it at -O2 and above (GCC bug 105329); the code is the library's own.
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()
