#!/usr/bin/env bash
# The core is standard C++ that builds for any platform: each of its files includes only headers
# of the C++ standard library and other files of the core, so no toolkit header (Qt's), and no
# header of one system (<unistd.h>, <sys/...>, <windows.h>), reaches it. Its tests, which build
# for every platform too, are held to the same, with the core's files and GoogleTest's header
# besides their own.
#   usage: core_sources_check.sh SOURCE_DIR FILE... [--also HEADER...]
#   FILE: the files checked, relative to SOURCE_DIR; HEADER: what else they may include.
set -euo pipefail
source_dir=$1
shift
files=()
while (($# > 0)) && [[ $1 != --also ]]; do
    files+=("$1")
    shift
done
(($# > 0)) && shift
standard=" algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv
 chrono cinttypes climits clocale cmath codecvt compare complex concepts condition_variable
 coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar
 cwctype deque exception execution filesystem format forward_list fstream functional future
 initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map memory
 memory_resource mutex new numbers numeric optional ostream queue random ranges ratio regex
 scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept
 stop_token streambuf string string_view syncstream system_error thread tuple type_traits
 typeindex typeinfo unordered_map unordered_set utility valarray variant vector version"
# <header> may be a standard one or one of the others allowed, "header" a file checked or one of
# those; a header configured by the build counts as the file it is made from.
angled=" $(echo $standard) $* "
quoted=" ${files[*]} $* "
failures=0
for file in "${files[@]}"; do
    while IFS= read -r line; do
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^>]+)\> ]]; then
            header=${BASH_REMATCH[1]}
            [[ $angled == *" $header "* ]] && continue
        elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            header=${BASH_REMATCH[1]}
            [[ $quoted == *" $header "* || $quoted == *" $header.in "* ]] && continue
        else
            continue
        fi
        echo "$file includes $header, which is neither of the C++ standard library nor of the files it may include"
        failures=$((failures + 1))
    done <"$source_dir/$file"
done
if ((failures > 0)); then
    exit 1
fi
echo "${#files[@]} files include only the standard library and the files they may include"
