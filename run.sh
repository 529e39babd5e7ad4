#!/usr/bin/env bash
# Installs what is missing, builds Quarvex (Release) into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/build-release.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Quarvex needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set." >&2
  exit 1
fi
exec build/gui/quarvex "$@"
