# The two commands of the README: `make run` builds and starts Quillet, `make test` builds and runs
# every test. Both install the Debian packages they need first.
# `make install` puts the portable program in a folder of the user's, $(PREFIX), and adds it to the
# desktop's menu; `make uninstall` takes both away and never the notes file; `make package` makes
# the release archive; `make screenshot` remakes the README's picture.

PRESET ?= default
BUILD_DIR := build/$(PRESET)
# The program runs from here, beside its notes file; a rebuild or `make clean` never wipes it.
RUN_DIR := run
# The notes file lives beside the program, so the folder must be the user's. A PREFIX in the
# environment, often a system directory, is not taken: name the folder on the command line.
PREFIX = $(HOME)/Quillet
# What `make install` puts in $(PREFIX); quillet.txt is never among them.
INSTALLED := quillet desktop-entry.sh quillet.svg README.md CHANGELOG.md LICENSE docs/screenshot.png

# `make run`, `make install` and `make package` take the release build, which needs none of the
# tests' packages.
RELEASE_DIR := build/release

.PHONY: run test build deps test-deps clean install uninstall package screenshot release bench fuzz
.PHONY: windows windows-deps test-windows package-windows

run: deps release
	mkdir -p $(RUN_DIR)
	install -m 755 $(RELEASE_DIR)/src/quillet $(RUN_DIR)/quillet
	cd $(RUN_DIR) && ./quillet

# As many tests at a time as the machine has cores: each end-to-end test runs an X server, a
# window manager and the program, and more of them than cores make their waits time out.
TEST_JOBS ?= $(shell nproc)

test: deps test-deps build
	ctest --preset $(PRESET) -j $(TEST_JOBS)

build:
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

deps:
	scripts/install-deps.sh scripts/packages-build.txt

test-deps:
	scripts/install-deps.sh scripts/packages-test.txt

# Builds the fuzzers with clang and runs each for a bounded time from its seed corpus.
fuzz: deps test-deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

# The folder reaches the shell through the environment, so that no character of its name is
# taken as the shell's (make's own "$" is written "$$" on the command line).
install uninstall: export QUILLET_PREFIX := $(PREFIX)

install: deps release
	cmake --install $(RELEASE_DIR) --prefix "$$QUILLET_PREFIX" --strip
	"$$QUILLET_PREFIX/desktop-entry.sh"

uninstall:
	scripts/desktop-entry.sh --remove "$$QUILLET_PREFIX"
	for file in $(INSTALLED); do rm -f "$$QUILLET_PREFIX/$$file"; done
	@if [ -d "$$QUILLET_PREFIX" ]; then rmdir "$$QUILLET_PREFIX/docs" 2>/dev/null; \
	    rmdir "$$QUILLET_PREFIX" 2>/dev/null || echo "Kept $$QUILLET_PREFIX: it holds your notes or other files of yours"; fi

package: deps release
	cd $(RELEASE_DIR) && cpack

release:
	cmake --preset release
	cmake --build --preset release

# The benchmarks: each figure beside its baseline measured in the same run (see README).
bench: deps test-deps build
	$(BUILD_DIR)/bench/notes_bench
	$(BUILD_DIR)/bench/layout_bench
	$(BUILD_DIR)/bench/typing_bench
	$(BUILD_DIR)/bench/settings_bench
	$(BUILD_DIR)/bench/window_bench
	bench/startup_bench.sh $(BUILD_DIR)/src/quillet $(BUILD_DIR)/bench/floor_notepad \
	    $(BUILD_DIR)/bench/startup_probe $(BUILD_DIR)/bench/make_notes
	bench/print_bench.sh $(BUILD_DIR)/src/quillet $(BUILD_DIR)/bench/print_bench

# Windows: quillet.exe cross-built with mingw-w64 into build/windows, its tests run under Wine with
# a prefix and an X server of their own, and the release archive of the Windows program.
windows: windows-deps
	cmake --preset windows
	cmake --build --preset windows

windows-deps: deps
	scripts/install-deps.sh scripts/packages-test.txt scripts/packages-windows.txt

test-windows: windows
	tests/win32/wine_session.sh ctest --preset windows

package-windows: windows
	cd build/windows && cpack

screenshot: build
	scripts/screenshot.sh $(BUILD_DIR)/src/quillet

clean:
	rm -rf build
