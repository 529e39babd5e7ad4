#!/usr/bin/env bash
# Checks that `cmake --install` of a Release build folder installs every file
# (as the README tells a user to do after ./run.sh), then builds the .deb from
# it and checks it as a user's machine would meet it: the desktop entry and the AppStream data validate,
# lintian finds no error in the package, and the programs unpacked into an
# empty root run (version, and a check of a real input file).
# Usage: scripts/check-package.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")

desktop-file-validate packaging/org.quarvex.Quarvex.desktop
appstreamcli validate --no-net --pedantic "$build/packaging/org.quarvex.Quarvex.metainfo.xml"

rm -rf "$build/package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package"
deb=$(ls "$build"/package/quarvex_*.deb)
echo "Package: $deb"
dpkg-deb --field "$deb" Package Version Depends

# Errors only: warnings about a package built by cpack rather than from a
# Debian source package are not the package's faults.
lintian --fail-on error "$deb"

installed=$(mktemp -d)
root=$(mktemp -d)
trap 'rm -rf "$root" "$installed"' EXIT

# Every file an installed Quarvex brings along, under a root folder.
check_root() {
  for f in usr/bin/quarvex usr/bin/quarvex-cli usr/share/applications/org.quarvex.Quarvex.desktop \
           usr/share/metainfo/org.quarvex.Quarvex.metainfo.xml usr/share/icons/hicolor/48x48/apps/quarvex.png \
           usr/share/icons/hicolor/scalable/apps/quarvex.svg usr/share/man/man1/quarvex.1.gz \
           usr/share/man/man1/quarvex-cli.1.gz usr/share/bash-completion/completions/quarvex-cli \
           usr/share/doc/quarvex/copyright usr/share/doc/quarvex/changelog.gz; do
    [ -e "$1/$f" ] || { echo "missing from $2: $f" >&2; exit 1; }
  done
}

DESTDIR="$installed" cmake --install "$build" > /dev/null
check_root "$installed" "cmake --install"

dpkg-deb -x "$deb" "$root"
check_root "$root" "the package"

version=$("$root/usr/bin/quarvex-cli" --version)
expected="quarvex-cli $(dpkg-deb --field "$deb" Version)"
[ "$version" = "$expected" ] || { echo "packaged --version says '$version', expected '$expected'" >&2; exit 1; }

work=$(mktemp -d -p "$root")
cp tests/fixtures/io/full_v4.inp "$work/"
"$root/usr/bin/quarvex-cli" check "$work/full_v4.inp" > "$work/check.json" ||
  { echo "the packaged quarvex-cli refused a real input file:" >&2; head -c 2000 "$work/check.json" >&2; exit 1; }
echo "package checks passed"
