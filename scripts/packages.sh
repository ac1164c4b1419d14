# Debian packages by purpose; sourced by the scripts that need them.
CORE_PACKAGES=(cmake ninja-build g++ make pkg-config libgtest-dev libgmock-dev googletest libbenchmark-dev clang-format)
