# Every Debian package the scripts install, by purpose; sourced by the scripts that need them,
# which pass these lists, and only these, to scripts/install-deps.sh.
CORE_PACKAGES=(cmake ninja-build g++ make pkg-config python3 libgtest-dev libgmock-dev googletest libbenchmark-dev clang-format)
# MPFR, which the native tests check Power against, and GMP, its integers.
POWER_REFERENCE_PACKAGES=(libmpfr-dev libgmp-dev)
# The Qt 6 Widgets window and its GUI tests (QtTest comes with qt6-base-dev); the fonts the
# window draws its text with (Liberation Sans stands in for MS Sans Serif).
QT_PACKAGES=(qt6-base-dev fonts-dejavu-core fonts-liberation)
# The Qt window's Wayland test: a headless weston to be the compositor, Qt's Wayland plugin.
WAYLAND_TEST_PACKAGES=(weston qt6-wayland)
# The Qt window heard through Orca: the screen reader, the speech service it needs installed
# (though with no sound card it speaks to no one), the accessibility bus, a session bus, a
# window manager, Xvfb, the keyboard driver, and pyatspi to walk the accessibility tree (Orca
# depends on it on Debian 12 only).
SCREEN_READER_TEST_PACKAGES=(orca speech-dispatcher at-spi2-core dbus openbox xvfb xdotool python3-pyatspi)
# A private X server (Xvfb) and what scripts/lib/virtual-display.sh finds and pictures
# windows with: xwininfo, ImageMagick's import.
VIRTUAL_DISPLAY_PACKAGES=(xvfb xauth x11-utils imagemagick)
# The core built for 32-bit x86 Linux, run under qemu-i386.
LINUX32_PACKAGES=(g++-i686-linux-gnu qemu-user-static)
# The 32-bit release build of ORVANTE.exe and its static check.
MINGW32_PACKAGES=(g++-mingw-w64-i686-posix python3)
# Both Windows builds, their runs under Wine, and makensis for the installer.
WINDOWS_PACKAGES=("${MINGW32_PACKAGES[@]}" g++-mingw-w64-x86-64-posix wine64 fonts-wine nsis)
# qemu-i386 registered with the kernel, so 32-bit x86 programs run here.
I386_EMULATION_PACKAGES=(qemu-user-static binfmt-support)
# The 32-bit Wine, which runs under qemu-i386 here (needs the i386 architecture added).
WINE32_PACKAGES=(wine32:i386)
# libFuzzer and the sanitizers' runtime, of the release's own clang (14 on Debian 12, 19 on 13):
# these two names follow it, so the fuzz preset finds it as clang++.
FUZZ_PACKAGES=(clang libclang-rt-dev)
# The packages themselves: the .deb from the release build, the zip and installer from the
# 32-bit Windows build.
PACKAGING_PACKAGES=("${QT_PACKAGES[@]}" "${MINGW32_PACKAGES[@]}" dpkg-dev nsis)
# The packages' checks: their files, Debian's judgement (lintian renders the man page too),
# the desktop entry and the metainfo.
PACKAGE_CHECK_PACKAGES=(file lintian desktop-file-utils appstream unzip)
# A minimal Debian root to install the .deb into.
CLEAN_INSTALL_PACKAGES=(debootstrap python3)
# What a fresh Debian 13 root gets beside debootstrap's minimal set, as a contributor's machine
# has it, before the README's commands run there: git, and the locales to generate de_DE.UTF-8.
FRESH_DEBIAN_ROOT_PACKAGES=(git locales)
# The start-up benchmark's probe and its X server.
STARTUP_BENCH_PACKAGES=(qt6-base-dev libx11-dev xvfb python3)
# The calculators the start-up benchmark compares against.
PEER_CALCULATOR_PACKAGES=(x11-apps galculator kcalc qalculate-gtk gnome-calculator dbus)
