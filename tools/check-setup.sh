#!/usr/bin/env bash
# Builds and tests the committed tree in a bare Debian 12 root, which holds nothing but what tools/setup.sh
# installs there: a package missing from tools/packages.txt shows up as a failed build or test.
# Run as root, with the network to a Debian mirror. Usage: tools/check-setup.sh [ROOT] (default /tmp/carrowind-bare)
set -euo pipefail
cd "$(dirname "$0")/.."

root=${1:-/tmp/carrowind-bare}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
jobs=${JOBS:-$(nproc)}

command -v debootstrap >/dev/null || apt-get install -y -qq --no-install-recommends debootstrap
[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" "$mirror"

rm -rf "$root/carrowind"
mkdir -p "$root/carrowind"
git archive HEAD | tar -x -C "$root/carrowind"
cp /etc/resolv.conf "$root/etc/resolv.conf"

mounts=(proc dev dev/pts)
for m in "${mounts[@]}"; do mountpoint -q "$root/$m" || mount --bind "/$m" "$root/$m"; done
unmount() { for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "$root/${mounts[i]}" || true; done; }
trap unmount EXIT

chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin /bin/bash -c "
    set -euo pipefail
    cd /carrowind
    tools/setup.sh
    cmake --preset release --log-level=WARNING
    cmake --build --preset release -j $jobs
    ctest --preset release --parallel $jobs
"
echo "The bare root built and passed every test." >&2
