#!/bin/sh
# exits_with.sh STATUS PATTERN COMMAND [ARG...]: runs COMMAND and passes when it exits with STATUS
# and its output (stdout and stderr together) has a line that matches the extended regular
# expression PATTERN.
want=$1 pattern=$2
shift 2
out=$("$@" 2>&1)
got=$?
printf '%s\n' "$out"
if [ "$got" -ne "$want" ]; then
    echo "exits_with: exit status $got, not $want"
    exit 1
fi
if ! printf '%s\n' "$out" | grep -Eq -- "$pattern"; then
    echo "exits_with: no line matches: $pattern"
    exit 1
fi
