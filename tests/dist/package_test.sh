#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a player's machine meets it.
#   package_test.sh check BUILD_DIR            lintian, desktop-file-validate and appstreamcli
#   package_test.sh install BUILD_DIR          installs it with apt/dpkg, starts the installed game
#                                              with a fresh HOME offscreen, runs the installed CLI,
#                                              and purges it: nothing is left but the player's data
# Exits 77 (skipped) with the reason when the machine cannot do it (not root, no dpkg).
set -uo pipefail

mode=$1
build=$(cd "$2" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

command -v dpkg-deb >/dev/null || skip "dpkg-deb is not available"
command -v cpack >/dev/null || skip "cpack is not available"

work=$(mktemp -d /tmp/numerella-package-XXXXXX)
installed_by_us=0
cleanup() {
    if [ "$installed_by_us" = 1 ]; then
        apt-get purge -y -q -o DPkg::Lock::Timeout=300 numerella >/dev/null 2>&1 || dpkg --purge numerella >/dev/null 2>&1
    fi
    rm -rf "$work"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$(ls "$work"/package/numerella_*_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no numerella_<version>_<arch>.deb in $work/package"
version=$("$build/src/app/numerella" --version | awk '{print $2}')
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "numerella_${version}_${arch}.deb" ] || fail "package named $(basename "$deb"), not numerella_${version}_${arch}.deb"
echo "package: $deb"

if [ "$mode" = check ]; then
    for tool in lintian desktop-file-validate appstreamcli; do
        command -v $tool >/dev/null || skip "$tool is not installed (tools/setup-deps installs it)"
    done
    mkdir "$work/root" && dpkg-deb -x "$deb" "$work/root" || fail "cannot unpack the package"
    status=0
    desktop-file-validate "$work"/root/usr/share/applications/*.desktop || status=1
    appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml || status=1
    # Errors and warnings fail; information tags are listed.
    lintian --display-info "$deb" 2>/dev/null | tee "$work/lintian.txt"
    if grep -Eq '^(E|W): ' "$work/lintian.txt"; then status=1; fi
    [ $status = 0 ] || fail "the package's files do not validate"
    echo "lintian, desktop-file-validate and appstreamcli validate pass"
    exit 0
fi

[ "$mode" = install ] || fail "unknown mode $mode"
[ "$(id -u)" = 0 ] || skip "installing a package needs root"
command -v apt-get >/dev/null || skip "apt-get is not available"
# One install test at a time on the machine: two builds tested at once would install, play and
# purge the one package under each other.
exec 9>/var/lock/numerella-package-test.lock
flock -w 600 9 || fail "another package test held the machine for ten minutes"
if dpkg-query -W -f='${Status}' numerella 2>/dev/null | grep -q "install ok installed"; then
    skip "a numerella package is already installed on this machine; the test does not replace it"
fi

apt-get install -y -q -o DPkg::Lock::Timeout=300 --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "the package does not install"; }
installed_by_us=1
dpkg-query -L numerella >"$work/files.txt"
for program in /usr/games/numerella /usr/games/numerella-cli; do
    [ -x "$program" ] || fail "$program is not installed"
done

# The installed game, started away from the source and build folders with a fresh HOME.
home="$work/home"
mkdir -p "$home"
run_game() {  # BINARY HOME OUT
    (cd / && env -i PATH=/usr/bin:/bin:/usr/games HOME="$2" QT_QPA_PLATFORM=offscreen \
        LANG=C.UTF-8 "$1" --random-seed 7 --screenshot "$3" --after 1) >"$3.log" 2>&1
}
run_game /usr/games/numerella "$home" "$work/installed.png" || { cat "$work/installed.png.log"; fail "the installed game did not run"; }
[ -s "$work/installed.png" ] || fail "the installed game saved no screenshot"
[ "$(identify -format '%wx%h' "$work/installed.png")" = 390x844 ] || fail "the screenshot is not 390x844"
[ -d "$home/.local/share/numerella" ] || fail "the player's data is not in ~/.local/share/numerella"
# The main menu: the same picture as the build's own game shows on its first start.
mkdir -p "$work/home-build"
run_game "$build/src/app/numerella" "$work/home-build" "$work/built.png" || fail "the built game did not run"
differing=$(compare -metric AE -fuzz 8% "$work/installed.png" "$work/built.png" null: 2>&1 | awk '{print int($1)}')
cp "$work/installed.png" "${NUMERELLA_KEEP_SCREENSHOT:-/dev/null}" 2>/dev/null
echo "pixels differing from the built game's main menu: $differing of $((390 * 844))"
[ "$differing" -lt $((390 * 844 / 50)) ] || { cp "$work/installed.png" /tmp/numerella-installed.png; fail "the installed game does not show the main menu (kept in /tmp/numerella-installed.png)"; }

# The installed command line, against the build's.
[ "$(/usr/games/numerella-cli --version)" = "numerella-cli $version" ] || fail "numerella-cli --version is not $version"
[ "$(cd / && /usr/games/numerella-cli generate --seed 12345)" = "$("$build/tools/cli/numerella-cli" generate --seed 12345)" ] ||
    fail "the installed numerella-cli generates another puzzle than the built one"

apt-get purge -y -q -o DPkg::Lock::Timeout=300 numerella >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "the package does not purge"; }
installed_by_us=0
dpkg-query -W -f='${Status}' numerella 2>/dev/null | grep -q "installed" && fail "numerella is still installed"
left=0
while read -r path; do
    if [ -f "$path" ] || [ -L "$path" ]; then echo "left behind: $path"; left=1; fi
    if [ -d "$path" ] && [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
        echo "empty folder left behind: $path"; left=1
    fi
done <"$work/files.txt"
[ $left = 0 ] || fail "the purge left files behind"
[ -d "$home/.local/share/numerella" ] || fail "the purge removed the player's data"
echo "installed, played, run and purged; the player's data stays"
