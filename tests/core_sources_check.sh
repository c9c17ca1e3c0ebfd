#!/usr/bin/env bash
# The core is standard C++ that builds for any platform: each of its files includes only headers
# of the C++ standard library and other files of the core, so no toolkit header (Qt's), and no
# header of one system (<unistd.h>, <sys/...>, <windows.h>), reaches it.
#   usage: core_sources_check.sh SOURCE_DIR FILE...   (the core's files, relative to SOURCE_DIR)
set -euo pipefail
source_dir=$1
shift
standard=" algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv
 chrono cinttypes climits clocale cmath codecvt compare complex concepts condition_variable
 coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar
 cwctype deque exception execution filesystem format forward_list fstream functional future
 initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map memory
 memory_resource mutex new numbers numeric optional ostream queue random ranges ratio regex
 scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept
 stop_token streambuf string string_view syncstream system_error thread tuple type_traits
 typeindex typeinfo unordered_map unordered_set utility valarray variant vector version"
standard=" $(echo $standard) "
core=" $* "
failures=0
for file in "$@"; do
    while IFS= read -r line; do
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^>]+)\> ]]; then
            header=${BASH_REMATCH[1]}
            [[ $standard == *" $header "* ]] && continue
        elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            header=${BASH_REMATCH[1]}
            # A header configured by the build counts as the file it is made from.
            [[ $core == *" $header "* || $core == *" $header.in "* ]] && continue
        else
            continue
        fi
        echo "$file includes $header, which is not of the C++ standard library or of the core"
        failures=$((failures + 1))
    done <"$source_dir/$file"
done
if ((failures > 0)); then
    exit 1
fi
echo "$# files of the core include only the standard library and the core"
