# What the program does, written once in description.txt.in, in the three forms that carry it:
# ORVANTE_DESCRIPTION, plain text with blank lines between paragraphs (the package's long
# description, which CPack indents), ORVANTE_DESCRIPTION_XML (<p> paragraphs, for the
# metainfo) and ORVANTE_DESCRIPTION_ROFF (.PP paragraphs, for the man page).
configure_file(description.txt.in description.txt @ONLY)
file(READ "${CMAKE_CURRENT_BINARY_DIR}/description.txt" ORVANTE_DESCRIPTION)
string(STRIP "${ORVANTE_DESCRIPTION}" ORVANTE_DESCRIPTION)
# A semicolon would split a paragraph in the CMake list below.
if(ORVANTE_DESCRIPTION MATCHES ";")
    message(FATAL_ERROR "description.txt.in: a semicolon would split its paragraph in two")
endif()

string(REGEX REPLACE "\n\n+" ";" orvante_paragraphs "${ORVANTE_DESCRIPTION}")
set(ORVANTE_DESCRIPTION_XML "")
set(ORVANTE_DESCRIPTION_ROFF "")
foreach(paragraph IN LISTS orvante_paragraphs)
    string(REPLACE "\n" " " paragraph "${paragraph}")

    string(REPLACE "&" "&amp;" xml "${paragraph}")
    string(REPLACE "<" "&lt;" xml "${xml}")
    string(REPLACE ">" "&gt;" xml "${xml}")
    # Indented as the metainfo's <description> holds it.
    string(APPEND ORVANTE_DESCRIPTION_XML "<p>${xml}</p>\n    ")

    # \& keeps a leading dot or quote from reading as a request.
    string(REPLACE "\\" "\\e" roff "${paragraph}")
    string(APPEND ORVANTE_DESCRIPTION_ROFF ".PP\n\\&${roff}\n")
endforeach()
string(STRIP "${ORVANTE_DESCRIPTION_XML}" ORVANTE_DESCRIPTION_XML)
string(STRIP "${ORVANTE_DESCRIPTION_ROFF}" ORVANTE_DESCRIPTION_ROFF)
