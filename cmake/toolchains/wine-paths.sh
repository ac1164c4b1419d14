# Where Debian installs Wine; sourced by every script that runs it.
# The 32-bit loader comes with wine32:i386 and runs under qemu-i386 here. One server serves both
# loaders, and the 64-bit one runs natively, so it is the one to use.
WINE64=/usr/lib/wine/wine64
WINE32=/usr/lib/wine/wine
WINESERVER=/usr/lib/wine/wineserver64
# No Mono or Gecko prompts, and no debug output.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
