#!/usr/bin/env bash
# Builds Orvane and starts it. With arguments, runs orvane-cli with them instead
# (./run.sh house --year 1984). Without a display, prints the default house report.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target orvane orvane-cli >/dev/null
bin=build/release/bin

if [ $# -gt 0 ]; then
  exec "$bin/orvane-cli" "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  "$bin/orvane-cli" house
  echo
  echo "No display found: this was the default house report from orvane-cli."
  echo "Start the desktop program on a display with: $bin/orvane  (or: xvfb-run $bin/orvane)"
  exit 0
fi
exec "$bin/orvane"
