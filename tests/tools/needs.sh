#!/bin/sh
# needs.sh CONDITION... -- COMMAND [ARG...]: runs COMMAND where every CONDITION holds on this
# machine, and else skips it, saying why, with exit status 77 (which ctest counts as skipped):
#   plugin:DIR/NAME     Qt has the platform plugin NAME in its plugin folder DIR
#   no-plugin:DIR/NAME  Qt has no platform plugin NAME there
#   no-device:PATH      there is no device PATH, on which the platform would start instead of failing
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
    case $1 in
    plugin:*) path=${1#plugin:} want=yes ;;
    no-plugin:*) path=${1#no-plugin:} want=no ;;
    no-device:*)
        if [ -e "${1#no-device:}" ]; then
            echo "skipped: this machine has ${1#no-device:}"
            exit 77
        fi
        shift
        continue ;;
    *) echo "needs: unknown condition $1"; exit 2 ;;
    esac
    name=${path##*/}
    if [ -e "${path%/*}/libq$name.so" ]; then have=yes; else have=no; fi
    if [ "$have" != "$want" ]; then
        [ "$have" = yes ] && echo "skipped: Qt has the platform plugin $name here" ||
            echo "skipped: Qt has no platform plugin $name here"
        exit 77
    fi
    shift
done
shift
exec "$@"
