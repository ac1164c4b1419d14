# Where Debian installs Wine; sourced by every script that runs it.
# The 32-bit loader comes with wine32:i386 and runs under qemu-i386 here. One server serves both
# loaders, and the 64-bit one runs natively, so it is the one to use.
WINE64=/usr/lib/wine/wine64
WINE32=/usr/lib/wine/wine
WINESERVER=/usr/lib/wine/wineserver64
# No Mono or Gecko prompts, no debug output, and no menu entries in the user's own desktop for
# the shortcuts the installer makes.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Locale C for every Wine process: where a locale archive exists (the locales package, on any
# desktop), the 32-bit Wine under qemu may fail to map Windows' shared user data in any other
# locale and stop. The Windows tests set the Windows locale they need themselves.
export LC_ALL=C
# Every Wine process starts through this, with the address space laid out without randomisation:
# now and then a randomised mapping takes the address that Windows' shared user data must have,
# and the process ends at once with status 1 and, under WINEDEBUG=-all, without a word ("failed
# to map the shared user data"). Under ctest that was about one start in a thousand of the
# 64-bit loader, which made a test fail at random.
FIXED_LAYOUT=(setarch -R)
