# Debian packages by purpose; sourced by the scripts that need them.
CORE_PACKAGES=(cmake ninja-build g++ make pkg-config python3 libgtest-dev libgmock-dev googletest libbenchmark-dev clang-format)
# The Qt 6 Widgets window and its GUI tests (QtTest comes with qt6-base-dev); the fonts the
# window draws its text with (Liberation Sans stands in for MS Sans Serif).
QT_PACKAGES=(qt6-base-dev fonts-dejavu-core fonts-liberation)
# Debian's own judgement of the .deb: its policy, its documents, its man page.
DEB_LINT_PACKAGES=(lintian)
# The Windows builds and their runs under Wine on a virtual X server; makensis for the installer.
WINDOWS_PACKAGES=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine64 fonts-wine xvfb xauth python3 xdotool imagemagick nsis)
# The Qt window's Wayland test: a headless weston to be the compositor, Qt's Wayland plugin.
WAYLAND_TEST_PACKAGES=(weston qt6-wayland)
