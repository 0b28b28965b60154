#!/bin/sh
# Runs a test executable with a data folder of its own process under the folder given first. The tests of
# one executable run as parallel processes of the same application name, and the application's log
# rotates its files when it opens them: in a shared folder two of them would rename each other's files.
base="$1"
shift
XDG_DATA_HOME="$base/$$"
export XDG_DATA_HOME
exec "$@"
