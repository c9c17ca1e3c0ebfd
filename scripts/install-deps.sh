#!/usr/bin/env bash
# Installs the Debian packages named in the given lists that are not installed yet: with apt-get
# as root, through sudo otherwise, and prints the exact command when neither can run.
set -euo pipefail

wanted=()
for list in "$@"; do
    while read -r package _; do
        case "$package" in ''|'#'*) continue ;; esac
        wanted+=("$package")
    done <"$list"
done

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    apt-get update -q
    "${install[@]}"
elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -q
    sudo DEBIAN_FRONTEND=noninteractive "${install[@]}"
else
    echo "Cannot install the missing packages: not root and no sudo. Run as root:" >&2
    echo "  apt-get update && ${install[*]}" >&2
    exit 1
fi
