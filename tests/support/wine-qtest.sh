#!/bin/sh
# Runs a Windows QtTest program under Wine: wine-qtest.sh PROGRAM.exe [ARGUMENTS...]
# QtTest writes its log to a file, which is printed afterwards; the exit status is
# the test program's.
program=$1
shift
log=$(mktemp "${TMPDIR:-/tmp}/kb-qtest.XXXXXX")
trap 'rm -f "$log"' EXIT
wine "$program" "$@" -o "$log,txt"
status=$?
cat "$log"
exit $status
