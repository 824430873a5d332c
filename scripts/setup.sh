#!/usr/bin/env bash
# Installs the Debian packages that a make target needs, when they are missing.
# usage: bash scripts/setup.sh [run|test|bench|package|screenshot]      (default: run)
#   run         compiler, CMake, Ninja, Qt and its translations, yaml-cpp and muParser (rule
#               files), fonts (Japanese too): enough to
#               build and start the program
#   test        adds GoogleTest, the desktop validators, the package tools and lintian, Xvfb, a window
#               manager (openbox, wmctrl) and Xlib for the process tests, the accessibility bus and
#               the tools for manual checks
#   bench       adds Google Benchmark, hyperfine and GNU time to the test set
#   package     adds what CPack needs to make a .deb and compute its dependencies
#   screenshot  adds Xvfb and the X tools that take the README's screenshot
set -euo pipefail
target=${1:-run}

run=(g++ cmake ninja-build make qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
     libyaml-cpp-dev libmuparser-dev fonts-liberation2 fonts-ipafont-gothic)
test=(libgtest-dev googletest libgmock-dev locales desktop-file-utils appstream file man-db dpkg-dev lintian
      xvfb xdotool xclip openbox wmctrl libx11-dev dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 poppler-utils)
bench=(libbenchmark-dev hyperfine time)
package=(dpkg-dev file)
screenshot=(xvfb xdotool x11-apps netpbm)
# The commands that show a set is there, for systems without apt.
run_tools=(c++ cmake ninja make)
test_tools=(desktop-file-validate appstreamcli file man dpkg-shlibdeps lintian)
bench_tools=(hyperfine)
package_tools=(dpkg-shlibdeps file)
screenshot_tools=(Xvfb xdotool xwd xwdtopnm pnmtopng)

case "$target" in
  run)        packages=("${run[@]}");                          tools=("${run_tools[@]}") ;;
  test)       packages=("${run[@]}" "${test[@]}");             tools=("${run_tools[@]}" "${test_tools[@]}") ;;
  bench)      packages=("${run[@]}" "${test[@]}" "${bench[@]}")
              tools=("${run_tools[@]}" "${test_tools[@]}" "${bench_tools[@]}") ;;
  package)    packages=("${run[@]}" "${package[@]}");          tools=("${run_tools[@]}" "${package_tools[@]}") ;;
  screenshot) packages=("${run[@]}" "${screenshot[@]}");       tools=("${run_tools[@]}" "${screenshot_tools[@]}") ;;
  *) echo "usage: $0 [run|test|bench|package|screenshot]" >&2; exit 2 ;;
esac

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  missing=()
  for t in "${tools[@]}"; do
    command -v "$t" >/dev/null || missing+=("$t")
  done
  echo "No apt-get here. '$target' needs these packages (Debian names): ${packages[*]}"
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Missing commands: ${missing[*]}. Install the packages above, then run make again." >&2
    exit 1
  fi
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
