# What ./run, ./run-tests and CI share: installing what is missing, and building. Source it from the project's root.

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
    local package
    for package in $(sed 's/#.*//' packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || echo "$package"
    done
}

# Debian starts a service when it installs one. We start our own nginx, so a policy forbids that during the
# installation, and an nginx that came with it does not start at the next boot either.
install_packages() {
    local missing
    missing=$(missing_packages)
    [ -n "$missing" ] || return 0
    echo "Installing:" $missing
    as_root bash -euc '
        policy=/usr/sbin/policy-rc.d
        if [ ! -e $policy ]; then
            trap "rm -f $policy" EXIT
            printf "#!/bin/sh\nexit 101\n" >$policy
            chmod +x $policy
        fi
        had_nginx=$([ -e /etc/init.d/nginx ] && echo yes || echo no)
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
        if [ $had_nginx = no ] && [ -e /etc/init.d/nginx ]; then update-rc.d nginx disable || true; fi
    ' install $missing
}

# build PRESET [TARGET...]. In CI, warnings are errors.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING ${CI:+-DVELQUO_WERROR=ON} >/dev/null
    # Huge pages save the compiler about a quarter of its time.
    GLIBC_TUNABLES=glibc.malloc.hugetlb=1 cmake --build --preset "$preset" ${1:+--target "$@"}
}
