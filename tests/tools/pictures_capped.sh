#!/bin/sh
# pictures_capped.sh PICTURES DIR: runs PICTURES DIR with every file it writes capped at 2 KiB, where
# a write past the cap fails as on a full disk (SIGXFSZ ignored), and exits with its status; or
# with 3 where it left a file in DIR that is not a whole PNG file (one that does not end in the
# IEND chunk: empty or cut short), or a file of another name.
pictures=$1 dir=$2
rm -rf "$dir"
(trap '' XFSZ; ulimit -f 4; exec "$pictures" "$dir")
status=$?
for f in "$dir"/* "$dir"/.*; do
    case $f in */. | */.. | *'/*' | *'/.*') continue ;; esac
    if [ "${f%.png}" = "$f" ] || [ "$(tail -c 8 "$f" | od -An -tx1 | tr -d ' \n')" != 49454e44ae426082 ]; then
        echo "pictures_capped: not a whole PNG file: $f"
        exit 3
    fi
done
exit $status
