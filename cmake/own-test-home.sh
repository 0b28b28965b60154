#!/bin/sh
# Runs a view test with data, settings and cache folders made new under the folder given first, which
# keeps them until the test's next run: whatever a run leaves (a simulated device's store, a tab chosen,
# the last device) is there to look into, and the next run starts without it.
base="$1"
shift
rm -rf "$base"
mkdir -p "$base/data" "$base/config" "$base/cache"
XDG_DATA_HOME="$base/data"
XDG_CONFIG_HOME="$base/config"
XDG_CACHE_HOME="$base/cache"
export XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
exec "$@"
