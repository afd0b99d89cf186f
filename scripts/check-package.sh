#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks its files, installs it on this machine with apt, uses the
# installed programs as a user would (lumo-cli on the samples, a start and quit of the viewer, the file type and
# its default application) and purges it again, checking that nothing of it is left behind.
#
# It changes the system, so it runs only as root (through password-less sudo for an ordinary user), and only in
# CI (CI=true) or when asked with --on-this-machine.
# Usage: scripts/check-package.sh [--on-this-machine] [BUILD_DIR]   (BUILD_DIR defaults to build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app_id=org.lumoviewer.Viewer
mime_type=application/x-lumo-sweep

asked=0
if [ "${1:-}" = "--on-this-machine" ]; then
  asked=1
  shift
fi
build=$(realpath "${1:-$root/build}")

refuse() {
  echo "check-package: $*" >&2
  exit 2
}
fail() {
  echo "check-package: FAILED: $*" >&2
  exit 1
}
step() { echo "check-package: $*"; }

[ "${CI:-}" = "true" ] || [ "$asked" = 1 ] ||
  refuse "not run: it installs and purges the package on this machine. Run it in CI (CI=true) or with --on-this-machine."
if [ "$(id -u)" -ne 0 ]; then
  # Like scripts/install-deps.sh, an ordinary user with password-less sudo installs through it.
  sudo -n true 2>/dev/null || refuse "not run: installing the package needs root or password-less sudo."
  exec sudo -n bash "$0" --on-this-machine "$build"
fi
[ -f "$build/CPackConfig.cmake" ] || refuse "no CPackConfig.cmake in $build: configure and build first."
case "$(dpkg-query -W -f='${Status}' lumo-viewer 2>/dev/null || true)" in
  "" | *not-installed) ;;
  *) refuse "not run: lumo-viewer is already installed here; its purge would remove it." ;;
esac
for tool in cpack dpkg-deb apt-get desktop-file-validate appstreamcli man xdg-mime gio runuser; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh"
done

work=$(mktemp -d /tmp/lumo-package.XXXXXX)
chmod 0755 "$work"
trap 'rm -rf "$work"' EXIT
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8

step "building the package"
(cd "$build" && cpack -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
debs=("$work"/deb/lumo-viewer_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single lumo-viewer_*.deb"
deb=${debs[0]}

# quiet(what, command...): the command must succeed and say nothing on standard error.
quiet() {
  local what=$1
  shift
  "$@" >"$work/out" 2>"$work/err" || { cat "$work/out" "$work/err" >&2; fail "$what"; }
  [ ! -s "$work/err" ] || { cat "$work/err" >&2; fail "$what wrote warnings"; }
}

step "checking the package's files"
dpkg-deb -x "$deb" "$work/unpacked"
share=$work/unpacked/usr/share
quiet "desktop-file-validate" desktop-file-validate "$share/applications/$app_id.desktop"
quiet "appstreamcli validate" appstreamcli validate --no-net --explain "$share/metainfo/$app_id.metainfo.xml"
for page in lumo-viewer lumo-cli; do
  quiet "man --warnings -l $page.1.gz" env MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1.gz"
done

# snapshot(file): every path of the folders the package touches, and the content of the caches its triggers
# rebuild, so that the state before the install and after the purge can be compared.
snapshot() {
  {
    find /usr/bin /usr/share/applications /usr/share/mime /usr/share/icons/hicolor /usr/share/man/man1 \
      /usr/share/metainfo /usr/share/bash-completion/completions /usr/share/doc /var/lib/dpkg/info \
      -xdev 2>/dev/null | sort
    find /usr/lib -maxdepth 3 -path '*/lumo-viewer*' | sort # lumo-cli's private library folder
    find /usr/share/mime -maxdepth 1 -type f -exec md5sum {} + | sort -k 2
    for cache in /usr/share/applications/mimeinfo.cache /usr/share/icons/hicolor/icon-theme.cache; do
      if [ -f "$cache" ]; then echo "$cache mentions lumo: $(grep -c -a lumo "$cache" || true)"; fi
    done
    installed_packages
  } >"$1"
}
installed_packages() {
  dpkg-query -W -f='${Status} ${Package}\n' | sed -n 's/^install ok installed //p' | sort
}
installed_packages >"$work/packages-before"
snapshot "$work/before"

# From here on the package is purged however the checks end, together with anything its install pulled in.
cleanup() {
  local status=$?
  trap - EXIT
  step "purging the package"
  installed_packages >"$work/packages-installed"
  mapfile -t added < <(comm -13 "$work/packages-before" "$work/packages-installed")
  if [ ${#added[@]} -gt 0 ] && ! apt-get purge -y -q "${added[@]}" >"$work/purge.log" 2>&1; then
    cat "$work/purge.log" >&2
    echo "check-package: FAILED: apt-get purge ${added[*]}" >&2
    status=1
  fi
  snapshot "$work/after"
  if ! diff -u "$work/before" "$work/after" >&2; then
    echo "check-package: FAILED: the purge left the system different from before the install (diff above)" >&2
    status=1
  fi
  rm -rf "$work"
  [ "$status" -eq 0 ] && step "all checks passed; the package is purged"
  exit "$status"
}
trap cleanup EXIT

step "installing $(basename "$deb") with apt"
apt-get install -y -q "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "apt-get install"; }
dpkg-query -W -f='${Status}' lumo-viewer | grep -q 'install ok installed' || fail "lumo-viewer is not installed"

# The programs run as an ordinary user with a home of their own, as on a technician's laptop.
user=nobody
home=$work/home
mkdir -p "$home" "$work/runtime" "$work/samples"
cp "$root"/samples/*.dat "$work/samples/"
chown -R "$user" "$home" "$work/runtime" "$work/samples"
chmod 0700 "$work/runtime"
as_user() {
  runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime" \
    LC_ALL=C.UTF-8 "$@"
}

step "running /usr/bin/lumo-cli"
version=$(as_user /usr/bin/lumo-cli --version) || fail "lumo-cli --version"
[[ "$version" == "lumo-cli "* ]] || fail "lumo-cli --version said \"$version\""
samples=("$work"/samples/*.dat)
as_user /usr/bin/lumo-cli info "${samples[@]}" >"$work/info.json" || fail "lumo-cli info on the samples"
[ "$(grep -c '^{' "$work/info.json")" -eq ${#samples[@]} ] || fail "lumo-cli info gave no object for each sample"
# image runs in lumo-cli's drawing module, which it loads from the package's private library folder.
as_user /usr/bin/lumo-cli image "${samples[0]}" -o "$home/chart.png" || fail "lumo-cli image of a sample"
[ "$(head -c 4 "$home/chart.png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "lumo-cli image wrote no PNG"

step "starting /usr/bin/lumo-viewer until its first chart is drawn"
as_user env QT_QPA_PLATFORM=offscreen LUMO_QUIT_AFTER_FIRST_PAINT=1 timeout 60 /usr/bin/lumo-viewer \
  "${samples[0]}" >"$work/viewer.log" 2>&1 || { cat "$work/viewer.log" >&2; fail "lumo-viewer did not start and quit"; }
[ -f "$home/.config/lumo-viewer/config.ini" ] || fail "lumo-viewer kept no config.ini in the user's folder"
[ ! -e /usr/bin/config.ini ] || fail "lumo-viewer wrote /usr/bin/config.ini"

step "checking the file type and its default application"
filetype=$(as_user env XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "${samples[0]}")
[ "$filetype" = "$mime_type" ] || fail "xdg-mime query filetype gave \"$filetype\", not $mime_type"
default=$(as_user xdg-mime query default "$mime_type")
[ "$default" = "$app_id.desktop" ] || fail "xdg-mime query default gave \"$default\", not $app_id.desktop"
