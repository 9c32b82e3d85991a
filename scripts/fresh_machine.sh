#!/usr/bin/env bash
# Tries the committed checkout on a new machine: a minimal Debian 12 root with nothing installed by hand, in which
# ./check runs, ./run --sample starts, and an installed copy starts without the source tree.
#   sudo scripts/fresh_machine.sh [FOLDER]     the root is made in FOLDER, or kept there from an earlier run
# Each step prints how long it took. It needs root and the network.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

if ((EUID != 0)); then
    echo "Making a root file system needs root: sudo $0 $*" >&2
    exit 1
fi
install_packages debootstrap git

root=$(realpath -m "${1:-$(mktemp -d)}")
mkdir -p "$root"
mounted=()
release() {
    local point
    for point in "${mounted[@]}"; do umount -l "$point" 2>/dev/null || true; done
}
trap release EXIT

step() {
    local started=$SECONDS
    echo "== $1" >&2
    shift
    "$@"
    echo "== took $((SECONDS - started)) s" >&2
}
# Certificate authorities that this machine adds for node (a company's own, say) are added there too.
extra_ca=()
if [[ -n ${NODE_EXTRA_CA_CERTS:-} && -f $NODE_EXTRA_CA_CERTS ]]; then
    extra_ca=(NODE_EXTRA_CA_CERTS=/etc/ssl/extra-authorities.crt)
fi
pinned=()
inside() {
    "${pinned[@]}" chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "${extra_ca[@]}" \
        bash -euo pipefail -c "$1"
}

[[ -x $root/usr/bin/apt-get ]] || step "a minimal Debian 12" debootstrap --variant=minbase bookworm "$root" >/dev/null
for point in proc sys dev dev/pts; do
    mount --bind "/$point" "$root/$point"
    mounted=("$root/$point" "${mounted[@]}")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
((${#extra_ca[@]} == 0)) || { mkdir -p "$root/etc/ssl" && cp "$NODE_EXTRA_CA_CERTS" "$root/etc/ssl/extra-authorities.crt"; }

rm -rf "$root/checkout" "$root/installed"
git clone -q . "$root/checkout"

# Cold: nothing compiled before, and no more cores than the machines that the project is built for.
rm -rf "$root/root/.cache/ccache"
(($(nproc) <= 8)) || pinned=(taskset -c 0-7)
step "./check from cold" inside 'cd /checkout && ./check >/tmp/check.log 2>&1 || { tail -n 40 /tmp/check.log; exit 1; }
    grep -E "tests passed|tests failed" /tmp/check.log'
pinned=()

# A desktop program is alive if it is still running after some seconds on a display.
alive() {
    inside "apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null
        status=0; timeout 15 xvfb-run -a $1 >/tmp/run.log 2>&1 || status=\$?
        if ((status != 124)); then cat /tmp/run.log; echo 'It stopped by itself (status '\$status').'; exit 1; fi
        echo 'It was still running after 15 s.'"
}
step "./run --sample" alive "bash -c 'cd /checkout && ORDAVO_HOME=/tmp/home1 ./run --sample'"
step "an installed copy" inside 'cmake --install /checkout/build --prefix /installed >/dev/null && mv /checkout /checkout.away'
step "the installed copy, without the source tree" alive "env ORDAVO_HOME=/tmp/home2 /installed/bin/ordavo --sample"
inside 'mv /checkout.away /checkout'
