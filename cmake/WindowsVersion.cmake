# project()'s version in the four-number form Windows takes: "1.00" is 1.0.0.0.
#   ORVANTE_VERSION_DOTTED  1.0.0.0 (manifest, installer)
#   ORVANTE_VERSION_BINARY  1,0,0,0 (version record)
math(EXPR orvante_version_minor "${PROJECT_VERSION_MINOR} + 0")
set(ORVANTE_VERSION_DOTTED "${PROJECT_VERSION_MAJOR}.${orvante_version_minor}.0.0")
string(REPLACE "." "," ORVANTE_VERSION_BINARY "${ORVANTE_VERSION_DOTTED}")
